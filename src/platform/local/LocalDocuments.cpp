/*
 * Reads, writes, deletes and watches JSON documents kept as files. Get, Set and Delete each pass a
 * job to Request, which waits for the service's answer, runs the job on the worker and reports
 * whether it went through. Listen takes another path: Poll looks at a published file, delivers it
 * when it has changed and posts itself again.
 */
#include "platform/local/LocalDocuments.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "base/Log.h"
#include "base/SafeFile.h"
#include "platform/BackgroundWorker.h"
#include "platform/local/PublishedFile.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

constexpr float kPollSeconds = 2;

// Dots and slashes are refused, so a name such as "../x" cannot lead out of the folder, while
// "player_1" passes.
bool IsPlainName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

fs::path FileName(const DocumentPath& path) {
  if (!IsPlainName(path.collection) || !IsPlainName(path.id)) throw std::invalid_argument("Not a document's name");
  return fs::path(path.collection) / (path.id + ".json");
}

}  // namespace

struct LocalDocuments::Subscription {
  PublishedFile file;
  std::function<void(const Json&)> onDocument;
};

void LocalDocuments::Listen(const DocumentPath& path, std::function<void(const Json&)> onDocument) {
  Poll(std::make_shared<Subscription>(PublishedFile(context.platform, FileName(path)), std::move(onDocument)));
}

void LocalDocuments::Poll(const std::shared_ptr<Subscription>& subscription) {
  // Read is called only when the service answers well, so after a failed answer the file still
  // counts as changed and the next poll tries again.
  if (subscription->file.HasChangedSinceRead()) {
    context.Answer(ServiceId::Settings, [subscription](bool succeeded) {
      if (succeeded) subscription->onDocument(subscription->file.Read());
    });
  }
  context.responder.dispatcher.Post([this, subscription] { Poll(subscription); }, kPollSeconds);
}

void LocalDocuments::Get(const DocumentPath& path, std::function<void(Snapshot)> done) {
  const auto snapshot = std::make_shared<Snapshot>();
  const auto read = [snapshot](const fs::path& file) {
    try {
      // The game writes every key once, and a service keeps a document as it was written.
      snapshot->document = ReadJsonObject(file, RepeatedKeys::Refused);
    } catch (const std::system_error& error) {
      // These two codes speak of the content, so they count as damage. Other system errors say
      // nothing about the document and go on to the worker, which makes the whole request fail.
      if (error.code() != std::errc::invalid_argument && error.code() != std::errc::file_too_large) throw;
      snapshot->damage = error.what();
    } catch (const std::exception& error) {
      snapshot->damage = error.what();
    }
  };
  Request(path, read, [snapshot, done = std::move(done)](bool succeeded) {
    // Replaces the whole snapshot, so a failed one carries neither a document nor damage.
    if (!succeeded) *snapshot = {.failed = true};
    if (!snapshot->damage.empty()) Log::Warning("A cloud document is damaged: {}", snapshot->damage);
    done(std::move(*snapshot));
  });
}

void LocalDocuments::Set(const DocumentPath& path, const Json& document, std::function<void(bool)> done) {
  // The text is made at the call, so the caller may change the document while the request is under
  // way.
  const auto write = [&io = context.io, text = JsonText(document, 2)](const fs::path& file) {
    fs::create_directories(file.parent_path());
    SafeFile::Write(file, text, io);
  };
  Request(path, write, std::move(done));
}

void LocalDocuments::Delete(const DocumentPath& path, std::function<void(bool)> done) {
  // Removing a file that is not there is no error, so deleting a missing document succeeds.
  Request(path, [](const fs::path& file) { fs::remove(file); }, std::move(done));
}

void LocalDocuments::Request(const DocumentPath& path, std::function<void(const fs::path&)> job,
                             std::function<void(bool)> done) {
  context.Answer(ServiceId::Cloud, [this, path, job = std::move(job), done = std::move(done)](bool isReached) {
    if (!isReached) return done(false);
    // FileName throws inside the job, so here a bad name ends as a failed request, while in Listen
    // it throws to the caller.
    context.worker.Run([folder = context.CloudFolder(), path, job] { job(folder / FileName(path)); },
                       [done](const std::optional<std::string>& failure) {
                         if (failure) Log::Warning("A cloud request failed: {}", *failure);
                         done(!failure);
                       });
  });
}

}  // namespace velkaro
