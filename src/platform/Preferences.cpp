/*
 * Keeps typed values in a map that is filled from a JSON file at construction and written back
 * whole. Changes only mark the map dirty; Update adds up the time since then and calls Save, which
 * hands the text to the worker. Update must therefore keep being called for a change to reach the
 * file before destruction.
 */
#include "platform/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/SafeFile.h"
#include "platform/BackgroundWorker.h"
#include "platform/Json.h"

namespace velkaro {
namespace {

constexpr float kWriteDelay = 1;

}  // namespace

Preferences::Preferences(std::filesystem::path file, BackgroundWorker& worker, FileIo& io)
    : file(std::move(file)), worker(worker), io(io) {
  try {
    Load();
  } catch (const std::exception& error) {
    Log::Warning("The preferences start afresh: {}", error.what());
  }
}

// The worker must still be alive here; Platform sees to it by declaring it before the preferences,
// as members are destroyed in reverse order.
Preferences::~Preferences() { Save(); }

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
  const auto found = values.find(key);
  // The type must match exactly, without conversion: a key that holds the int 1 gives GetFloat its
  // fallback.
  const T* value = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
  return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(const std::string& key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

int Preferences::GetIntClamped(const std::string& key, int fallback, int low, int high) const {
  return std::clamp(GetInt(key, fallback), low, high);
}

float Preferences::GetFloatClamped(const std::string& key, float fallback, float low, float high) const {
  const float value = GetFloat(key, fallback);
  // NaN fails both comparisons in clamp and would pass straight through, so it is caught first.
  return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

int Preferences::GetIntWithin(const std::string& key, int fallback, int low, int high) const {
  const int value = GetInt(key, fallback);
  return value >= low && value <= high ? value : fallback;
}

int Preferences::GetIntAmong(const std::string& key, int fallback, std::span<const int> allowed) const {
  const int value = GetInt(key, fallback);
  return std::ranges::find(allowed, value) != allowed.end() ? value : fallback;
}

int Preferences::CountUp(const std::string& key) {
  // An edited count of -5 reads as 0, so 0 is returned and 1 is stored.
  const int before = GetIntClamped(key, 0, 0, std::numeric_limits<int>::max());
  SetInt(key, SaturatingAdd(before, 1));
  return before;
}

void Preferences::Set(const std::string& key, Value value) {
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  values[key] = std::move(value);
  isDirty = true;
}

void Preferences::DeleteKey(const std::string& key) {
  if (values.erase(key) > 0) isDirty = true;
}

void Preferences::DeleteAll() {
  values.clear();
  isDirty = true;
}

void Preferences::Save() {
  if (!isDirty) return;
  isDirty = false;
  secondsDirty = 0;

  Json object = Json::object();
  for (const auto& [key, value] : values) std::visit([&](const auto& held) { object[key] = held; }, value);
  // The job owns copies of the path and text and does not use this object, so it may run after
  // later changes or after destruction; only io must outlive it.
  worker.Run([file = file, &io = io, text = JsonText(object, 2)] { SafeFile::Write(file, text, io); });
}

void Preferences::Update(float seconds) {
  // Further changes do not restart the delay: with frames of 0.4 seconds, the third one after a
  // change saves.
  if (isDirty && (secondsDirty += seconds) >= kWriteDelay) Save();
}

void Preferences::Load() {
  const Json object = ReadJsonObject(file).value_or(Json::object());
  for (const auto& [key, value] : object.items()) {
    if (value.is_number_integer()) values[key] = HeldNumber(value, 0);
    if (value.is_number_float()) values[key] = HeldNumber(value, 0.0f);
    if (value.is_string()) values[key] = value.get<std::string>();
  }
}

}  // namespace velkaro
