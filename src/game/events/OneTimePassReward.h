#pragma once

#include <functional>

#include "base/Enum.h"
#include "engine/ui/Element.h"

namespace velkaro {

class IconItem;
class Shop_Price_Info;
class Slider;
struct StoreData;

VELKARO_ENUM(E_RewardState, Locked = 0, Progress, Complete, RewardReceived);

/// One floor of the event pass: its tickets while it is charged, then its reward, bought in floor order through the
/// floor's store row.
class OneTimePassReward final : public Component {
 public:
  static constexpr float kWidth = 600;
  static constexpr float kHeight = 236;

  static ui::Element Describe(bool isOdd, int floor);

  void SetData(const StoreData& data, std::function<void()> cb);
  void UpdateUI();
  void UpdateProgress();
  E_RewardState GetState() const;
  int GetFloor() const;
  bool IsPremiumFloor() const;
  void OnClick();

 private:
  void SendLog() const;

  Ref<Button> button;
  std::vector<Ref<IconItem>> rewardItems;
  Ref<Shop_Price_Info> priceInfo;
  Ref<Label> titleText;
  Ref<Slider> progress;
  Ref<Label> progressText;
  Ref<Node> fullChargeObj;
  Ref<Node> rewardRecievedObj;
  Ref<Node> activeEffectObj;
  Ref<Node> lockObj;
  Ref<Node> redDot;
  Ref<Node> premiumBadge;
  const StoreData* storeData = nullptr;
  std::function<void()> rewardCallback;
};

}  // namespace velkaro
