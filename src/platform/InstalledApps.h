#pragma once

#include <string>
#include <string_view>

namespace velkaro {

/// Which other applications the device holds, by package id, such as "example.games.wrenlow".
class InstalledApps {
 public:
  virtual ~InstalledApps() = default;

  /// False for an id that is empty or not of the reverse-domain form, and whenever the device cannot tell.
  bool IsInstalled(std::string_view packageId);

  /// Letters, digits, '_' and '-' in at least two parts between dots, so that an id cannot lead out of a folder.
  static bool IsPackageId(std::string_view packageId);

 private:
  virtual bool Find(const std::string& packageId) = 0;
};

/// A desktop holds an application as a launcher entry named after its id, or as a program named after the id's last
/// part on the search path.
class DesktopApps : public InstalledApps {
  bool Find(const std::string& packageId) override;
};

}  // namespace velkaro
