#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/services/AdMediation.h"

namespace velkaro {

struct AdLoadSchedulerResult {
  bool IsSuccess = false;
  /// Only on success.
  velkaro::AdInfo AdInfo;
  /// Only on failure.
  AdErrorInfo ErrorInfo;
};

/// Loads ads one at a time. Callers that ask for the same unit and format share one load; a failed load is not retried,
/// and one that is never answered fails after a while.
class AdLoadScheduler : public Component {
 public:
  using Outcome = Completion<AdLoadSchedulerResult>;

  /// At the back of the queue, unless it is waiting already.
  Outcome Schedule(const std::string& adUnitId, AdFormat adType);
  /// At the front of the queue.
  Outcome ScheduleNow(const std::string& adUnitId, AdFormat adType);

  /// To be told every event of the ad service.
  void OnAdEvent(const AdEvent& event);

 private:
  struct AdLoadRequest {
    bool Is(const std::string& unit, AdFormat format) const { return AdUnitId == unit && AdType == format; }

    std::string AdUnitId;
    AdFormat AdType;
    Outcome Subject;
  };

  std::deque<AdLoadRequest>::iterator GetExistingRequest(const std::string& adUnitId, AdFormat adType);
  Task<> LoadNextAd();
  Task<> LoadAdAsync(AdLoadRequest request);

  std::deque<AdLoadRequest> scheduler;
  std::optional<AdLoadRequest> currentRequest;
};

}  // namespace velkaro
