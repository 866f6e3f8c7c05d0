#pragma once

#include <string_view>

/// Whether another of the maker's apps is on the device.
namespace velkaro::AppInstaller {

/// False for an empty id.
bool IsAppInstalled(std::string_view packageId);
/// Asks the device's package query: its package manager on a phone, its launcher entries and programs on a desktop.
/// A query that fails counts as not installed.
bool CheckAndroidAppInstalled(std::string_view packageId);

}  // namespace velkaro::AppInstaller
