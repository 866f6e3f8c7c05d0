/*
 * Runs the sign that offers extra workers for an ad. `Init` stores the callback, listens for
 * clicks and shows the sign only if the player qualifies. A click on the sign opens the popup,
 * whose reward returns to `OnReceivedReward`, and that hides the sign and hands the worker count
 * to the callback.
 */
#include "game/run/board/AdWorkerAdder.h"

#include "engine/render/Label.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Term.h"
#include "game/model/tables/ConstData.h"
#include "game/run/GameManager.h"
#include "game/run/RunLayers.h"
#include "game/run/RunParts.h"
#include "game/run/hud/AdWorkerAdderPopup.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {
namespace {

/// In world units: half the rig's width, the sign's width, and the gap it keeps from the wall.
constexpr float kRigHalfWidth = 1.8f;
constexpr float kSignWidth = 3.8f;
constexpr float kWallGap = 0.2f;

const ConstData& Offer() { return ConstData::ConstDataList.Get(&ConstData::key, "ad_worker"); }

}  // namespace

AdWorkerAdder::AdWorkerAdder(Label& text) : text(text) {}

void AdWorkerAdder::Init(std::function<void(int)> callback) {
  workerAddAction = std::move(callback);
  GameManager::Instance().AddOnClickAction(*this, [this](Vec2 point) { OnClick(point); });
  SetupUI(Offer());
  node.SetActive(ShouldShowAdWorker(Offer()));
}

void AdWorkerAdder::LateUpdate() {
  // Centres the sign in the strip between rig and wall gap. A play width of 10 leaves 5 - 1.8 -
  // 0.2 = 3 units, so the scale is 3 / 3.8, about 0.79, and x is -3.3.
  const float room = PlayWidth() / 2 - kRigHalfWidth - kWallGap;
  node.SetScale(std::clamp(room / kSignWidth, 0.6f, 1.0f));
  node.SetLocalX(-kRigHalfWidth - room / 2);
}

void AdWorkerAdder::SetupUI(const ConstData& row) { text->SetText(Term("Common/AB_worker_ad_btn", row.value)); }

bool AdWorkerAdder::ShouldShowAdWorker(const ConstData& row) {
  if (RunMode() != E_GameMode::Stage || !row.enable) return false;
  UserDataSystem& player = GameRoot::UDS();
  const std::pair progress(player.GetStageWithChapter(), player.GetGameLevel(E_GameMode::Stage));
  // Pairs compare the chapter first and the stage only on a tie: for an offer from (2, 5),
  // progress (3, 1) qualifies and (2, 4) does not.
  return progress >= std::pair(row.chapter, row.stage) && GameRoot::Cloud().IsTargetB("is_show_ad_worker");
}

void AdWorkerAdder::OnClick(Vec2 point) {
  const Collider* picked = physics::Pick(point, MaskOf(layer::kAd));
  if (picked && &picked->node == &node) Attempt("The worker offer", [this] { ShowPopup(); });
}

void AdWorkerAdder::ShowPopup() {
  auto& popup = PopupManager::Instance().AddHoldingRun<AdWorkerAdderPopup>("PopupAdWorkerAdder", E_PopupType::Default);
  popup.SetWorkerCount(Offer().value);
  popup.SetCallback(Bind(*this, &AdWorkerAdder::OnReceivedReward));
}

void AdWorkerAdder::OnReceivedReward() {
  node.SetActive(false);
  GameManager::Instance().RemoveOnClickAction(*this);
  // Emptying the stored action first means that a repeated call adds no more workers.
  if (const auto addWorkers = std::exchange(workerAddAction, nullptr)) addWorkers(Offer().value);
}

}  // namespace velkaro
