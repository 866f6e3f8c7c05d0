#pragma once

#include <functional>
#include <memory>

#include "platform/local/LocalServices.h"
#include "platform/services/Documents.h"

namespace velkaro {

/// Keeps each document as <collection>/<id>.json in the cloud folder. Those listened to are PublishedFiles.
class LocalDocuments : public Documents {
 public:
  explicit LocalDocuments(const LocalContext& context) : context(context) {}

  void Listen(const DocumentPath& path, std::function<void(const Json&)> onDocument) override;
  void Get(const DocumentPath& path, std::function<void(Snapshot)> done) override;
  void Set(const DocumentPath& path, const Json& document, std::function<void(bool)> done) override;
  void Delete(const DocumentPath& path, std::function<void(bool)> done) override;

 private:
  struct Subscription;

  void Poll(const std::shared_ptr<Subscription>& subscription);
  /// Runs the job on the document's file, off the frame.
  void Request(const DocumentPath& path, std::function<void(const std::filesystem::path&)> job,
               std::function<void(bool)> done);

  LocalContext context;
};

}  // namespace velkaro
