/*
 * Feeds load requests to the ad service one after another and gives callers of the same request
 * copies of one Completion. Schedule and ScheduleNow fill the queue, the LoadNextAd coroutine
 * drains it, and OnAdEvent settles the request held in currentRequest. A set currentRequest means
 * that a loop is running, so Schedule starts one only when it is empty.
 */
#include "game/online/ads/AdLoadScheduler.h"

#include <algorithm>

#include "base/Log.h"
#include "game/online/AwaitAnswer.h"
#include "platform/Services.h"

namespace velkaro {
namespace {

constexpr int kTimedOut = 408;

void LogAdLoadResult(const std::string& unit, AdFormat type, const AdLoadSchedulerResult& result) {
  Log::Info("[AdManager] {} {} {}: {}", type, unit, result.IsSuccess ? "loaded" : "failed to load",
            result.IsSuccess ? result.AdInfo.network : result.ErrorInfo.message);
}

}  // namespace

AdLoadScheduler::Outcome AdLoadScheduler::Schedule(const std::string& adUnitId, AdFormat adType) {
  if (currentRequest && currentRequest->Is(adUnitId, adType)) return currentRequest->Subject;
  if (const auto waiting = GetExistingRequest(adUnitId, adType); waiting != scheduler.end()) return waiting->Subject;

  const Outcome outcome;
  scheduler.push_back({adUnitId, adType, outcome});
  if (!currentRequest) LoadNextAd();
  return outcome;
}

AdLoadScheduler::Outcome AdLoadScheduler::ScheduleNow(const std::string& adUnitId, AdFormat adType) {
  const Outcome outcome = Schedule(adUnitId, adType);
  if (const auto waiting = GetExistingRequest(adUnitId, adType); waiting != scheduler.end()) {
    // Moves just this request: a queue of A, B, C with C wanted becomes C, A, B. A request that is
    // already loading is not in the queue and stays as it is.
    std::rotate(scheduler.begin(), waiting, waiting + 1);
  }
  return outcome;
}

void AdLoadScheduler::OnAdEvent(const AdEvent& event) {
  // A late answer for a request that has timed out is dropped here, unless the same unit is
  // loading again.
  if (!currentRequest || !currentRequest->Is(event.info.adUnitId, event.format)) return;
  if (event.kind == AdEvent::Kind::Loaded) currentRequest->Subject.Set({.IsSuccess = true, .AdInfo = event.info});
  if (event.kind == AdEvent::Kind::LoadFailed) currentRequest->Subject.Set({.ErrorInfo = event.error});
}

auto AdLoadScheduler::GetExistingRequest(const std::string& adUnitId, AdFormat adType)
    -> std::deque<AdLoadRequest>::iterator {
  return std::ranges::find_if(scheduler, [&](const AdLoadRequest& request) { return request.Is(adUnitId, adType); });
}

Task<> AdLoadScheduler::LoadNextAd() {
  while (!scheduler.empty()) {
    currentRequest = scheduler.front();
    scheduler.pop_front();
    co_await LoadAdAsync(*currentRequest);
  }
  currentRequest.reset();
}

Task<> AdLoadScheduler::LoadAdAsync(AdLoadRequest request) {
  co_await NextFrame();
  Attempt("Failed to load an ad", [&] { Online().ads->Load(request.AdType, request.AdUnitId); });
  co_await UntilOrTimeout([outcome = request.Subject] { return outcome.IsSet(); }, kServiceTimeLimit);
  // Must change nothing when an event came in time, so this relies on Completion keeping its first
  // value. Otherwise the callers get error 408.
  request.Subject.Set({.ErrorInfo = {kTimedOut, "No answer"}});
  LogAdLoadResult(request.AdUnitId, request.AdType, co_await request.Subject.Result());
}

}  // namespace velkaro
