/*
 * Defines one accessor per named term through a macro, grouped in namespaces that mirror the first
 * half of the term's key. A call joins group and name into a key and hands it to Term, which looks
 * the text up; nothing is cached here, so each call looks it up again. The accessors take no
 * values, so a caller that has placeholders to fill passes the key to Term itself. The macro is
 * undefined at the end and does not reach the files that include this one.
 */
#pragma once

#include "game/model/rules/Term.h"

// The preprocessor turns both arguments into text and the compiler joins the pieces, so (Common,
// Common_H) gives the function Common_H and the key "Common/Common_H". Group goes only into the
// key: it must be kept equal to the enclosing namespace by hand, as nothing checks that they
// agree. Nor is the key checked against the language data, so renaming an entry here changes which
// term is looked up.
#define VELKARO_TERM(Group, Name) \
  inline std::string Name() { return Term(#Group "/" #Name); }

/// The terms that the code names, so that a misspelt one does not compile: `AlertMsg::Msg_No_Ads()` is the text of
/// "AlertMsg/Msg_No_Ads" in the current language, its placeholders still unfilled.
namespace velkaro::ScriptLocalization {

namespace AlertMsg {
// To add a term, spell its name exactly as in the language data, with the group before the slash
// left out.
VELKARO_TERM(AlertMsg, Msg_Check_Internet)
VELKARO_TERM(AlertMsg, Msg_Exit_Game)
VELKARO_TERM(AlertMsg, Msg_Exit_Stage)
VELKARO_TERM(AlertMsg, Msg_Lack_Energy)
VELKARO_TERM(AlertMsg, Msg_Lack_Item_Common)
VELKARO_TERM(AlertMsg, Msg_No_Ads)
VELKARO_TERM(AlertMsg, Msg_Fail_Load_Ad)
VELKARO_TERM(AlertMsg, Msg_Upgrade_PlanetWeapon_Confirm)
VELKARO_TERM(AlertMsg, Msg_Purchase_Confirm_Free)
VELKARO_TERM(AlertMsg, Msg_Purchase_Confirm_Item)
VELKARO_TERM(AlertMsg, Msg_Soldout_Product)
VELKARO_TERM(AlertMsg, Msg_Purchase_Confirm_Crystal)
VELKARO_TERM(AlertMsg, Msg_Lack_Core)
VELKARO_TERM(AlertMsg, Msg_Digger_Slot_Max)
VELKARO_TERM(AlertMsg, Msg_Digger_Slot_Open_Confirm_Crystal)
VELKARO_TERM(AlertMsg, Msg_Digger_Slot_Open_Confirm_CoinA)
VELKARO_TERM(AlertMsg, Msg_Lack_Event_Core)
VELKARO_TERM(AlertMsg, Msg_OneTime_Event_Lock)
VELKARO_TERM(AlertMsg, Msg_Menu_Lock)
VELKARO_TERM(AlertMsg, Msg_Adventure_Locked)
VELKARO_TERM(AlertMsg, Msg_Adventure_Full)
VELKARO_TERM(AlertMsg, Msg_Adventure_Not_Open_Digger_Slot)
VELKARO_TERM(AlertMsg, Msg_Elite_Pass_Purchase)
VELKARO_TERM(AlertMsg, Msg_Master_Pass_Purchase)
VELKARO_TERM(AlertMsg, Msg_Adventure_Not_Found)
VELKARO_TERM(AlertMsg, Msg_Adventure_Move_To_Target)
VELKARO_TERM(AlertMsg, Msg_Adventure_Enter_Boss_Condition)
VELKARO_TERM(AlertMsg, Msg_Adventure_All_Clear)
VELKARO_TERM(AlertMsg, Msg_Not_Open_Event)
VELKARO_TERM(AlertMsg, Msg_Adventure_Lack_Energy)
VELKARO_TERM(AlertMsg, Msg_Adventure_New_Day)
VELKARO_TERM(AlertMsg, Msg_Board_Cant_Merge_If_Equipped)
VELKARO_TERM(AlertMsg, Msg_Board_Cant_Merge_Max_Grade)
VELKARO_TERM(AlertMsg, Msg_Board_Cant_Merge_Not_Enough)
VELKARO_TERM(AlertMsg, Msg_Adventure_Progress_Obj_Exist)
VELKARO_TERM(AlertMsg, Msg_Board_Merge_Warn)
VELKARO_TERM(AlertMsg, Msg_Not_Found_Obj)
VELKARO_TERM(AlertMsg, Msg_Need_More_Mining)
VELKARO_TERM(AlertMsg, Msg_Lack_Pick)
VELKARO_TERM(AlertMsg, Msg_Mining_Limit_Reached)
VELKARO_TERM(AlertMsg, Msg_Get_Pick_Limit_Reached)
}  // namespace AlertMsg

namespace Common {
// The prefix is part of the term's name, so the group appears twice in the key, as in
// "Common/Common_Rank". Common_D_H uses "{0}" for two different values, so it needs the list form
// of Term; the single-value form would put the same value in both places.
VELKARO_TERM(Common, Common_Negative)
VELKARO_TERM(Common, Common_Positive)
VELKARO_TERM(Common, Common_Default_Alert_Title)
VELKARO_TERM(Common, Common_Upgrade)
VELKARO_TERM(Common, Common_Evolution)
VELKARO_TERM(Common, Common_Mining_Reward_Disable)
VELKARO_TERM(Common, Common_Mining_Reward_Enable)
VELKARO_TERM(Common, Common_D_H)
VELKARO_TERM(Common, Common_H_M)
VELKARO_TERM(Common, Common_H)
VELKARO_TERM(Common, Common_M)
VELKARO_TERM(Common, Common_D)
VELKARO_TERM(Common, Common_Rank)
VELKARO_TERM(Common, Common_Name_Rule_1)
VELKARO_TERM(Common, Common_Name_Rule_2)
VELKARO_TERM(Common, Common_Name_Rule_3)
VELKARO_TERM(Common, Common_Name_Rule_4)
VELKARO_TERM(Common, Common_Name_Rule_5)
VELKARO_TERM(Common, Common_Name_Updated)
VELKARO_TERM(Common, Common_Until_Sale_Ends)
}  // namespace Common

namespace Page {
VELKARO_TERM(Page, Page_Stage_Chapter_Title)
}  // namespace Page

namespace Popup {
// Names here start with Popup, Popup_ or PopupEvent, just as their keys do: PopupItemBuy_Cost
// stands for "Popup/PopupItemBuy_Cost". Making them uniform would change the keys.
VELKARO_TERM(Popup, PopupItemBuy_Cost)
VELKARO_TERM(Popup, PopupItemBuy_Lack)
VELKARO_TERM(Popup, Popup_SaveData_Delete_Complete)
VELKARO_TERM(Popup, Popup_SaveData_Delete_Confirm)
VELKARO_TERM(Popup, Popup_SaveData_Head_Title)
VELKARO_TERM(Popup, Popup_SaveData_LoadSection_Desc)
VELKARO_TERM(Popup, Popup_SaveData_Load_Complete)
VELKARO_TERM(Popup, Popup_SaveData_Load_Confirm)
VELKARO_TERM(Popup, Popup_SaveData_Load_Fail)
VELKARO_TERM(Popup, Popup_SaveData_LoginRoot_Desc)
VELKARO_TERM(Popup, Popup_SaveData_SaveSection_Desc)
VELKARO_TERM(Popup, Popup_SaveData_Save_Complete)
VELKARO_TERM(Popup, Popup_SaveData_Save_Confirm)
VELKARO_TERM(Popup, Popup_SaveData_Save_Fail)
VELKARO_TERM(Popup, PopupEvent_Receive_First)
VELKARO_TERM(Popup, PopupEvent_Ask_Skip)
VELKARO_TERM(Popup, Popup_SkipAdUnlockStage)
VELKARO_TERM(Popup, Popup_SkipAdForever)
VELKARO_TERM(Popup, Popup_Push_Setting)
}  // namespace Popup

}  // namespace velkaro::ScriptLocalization

#undef VELKARO_TERM
