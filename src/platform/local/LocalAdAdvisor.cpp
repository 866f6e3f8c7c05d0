/*
 * Decides by a timer whether an interstitial may show, and logs the player's data and events.
 * StartRest clears isRested and posts the task that sets it again after 480 seconds; the
 * constructor and each decision to show start it.
 */
#include "platform/local/LocalAdAdvisor.h"

namespace velkaro {
namespace {

constexpr int kUnreachable = 1;

}  // namespace

LocalAdAdvisor::LocalAdAdvisor(const LocalContext& context) : context(context), file(context, "ad_advisor") {
  StartRest();
}

void LocalAdAdvisor::SetInBackground(bool isInBackground) {
  file.Append(isInBackground ? "background" : "foreground", player);
}

void LocalAdAdvisor::SetAttribute(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    player[name] = *value;
  } else {
    player.erase(name);
  }
}

void LocalAdAdvisor::TrackEvent(const std::string& name, const EventValues& standard, const EventValues& custom) {
  file.Append(name, {{"standard", EventFile::ToJson(standard)}, {"custom", EventFile::ToJson(custom)}});
}

void LocalAdAdvisor::DecideInterstitial(std::function<void(Decision)> done) {
  const Verdict verdict = isRested ? Verdict::Show : Verdict::Skip;
  // The rest starts before the service answers, so an answer that fails still uses up the turn. A
  // show decided at 500 seconds allows the next from 980.
  if (isRested) StartRest();
  file.Append(verdict == Verdict::Show ? "show_interstitial" : "skip_interstitial", player);
  context.Answer(ServiceId::AdDecision, [verdict, done = std::move(done)](bool succeeded) {
    done(succeeded ? Decision{verdict} : Decision{Verdict::Failed, kUnreachable});
  });
}

void LocalAdAdvisor::StartRest() {
  isRested = false;
  context.responder.dispatcher.Post([this] { isRested = true; }, kSecondsBetweenAds);
}

}  // namespace velkaro
