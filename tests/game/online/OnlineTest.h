#pragma once

#include <fstream>

#include "game/online/OnlinePorts.h"
#include "platform/Json.h"
#include "platform/Services.h"
#include "support/ModelTest.h"

namespace velkaro {

/// The model on the local services, without screens.
class OnlineTest : public ModelTest {
 protected:
  OnlineTest() { InstallOnlinePorts(); }

  template <class T>
  T Finish(Task<T> task) {
    for (int frames = 0; task.IsRunning() && frames < 60 * 60; ++frames) Tick();
    return task.await_resume();
  }

  void Publish(const std::string& name, const std::string& json) {
    const std::filesystem::path file = folder.Path() / "online" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  /// The parameters with which that event has reached a service, each time it did.
  std::vector<Json> Sent(const std::string& service, const std::string& event) {
    std::vector<Json> sent;
    std::ifstream file(folder.Path() / "events" / (service + ".jsonl"));
    for (std::string line; std::getline(file, line);) {
      if (const Json entry = Json::parse(line); entry["event"] == event) sent.push_back(entry["parameters"]);
    }
    return sent;
  }
};

}  // namespace velkaro
