#include "rewards/state_unlock_with_coin.h"

#include <string>

#include "platform/layout.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "progress/game_data.h"
#include "progress/pack_manager.h"
#include "progress/pack_ui_element.h"
#include "rewards/currency_overlay.h"
#include "screens/state_manager.h"

namespace {

int PickedPackIndex() {
  const PackUIElement* card = StateUnlockWithCoin::PackSelected;
  const PackManager* packs = PackManager::instance();
  if (card == nullptr || card->pack == nullptr || packs == nullptr) return -1;
  return packs->GetPackIndexById(card->pack->id);
}

}  // namespace

void StateUnlockWithCoin::OnEnter(bool isAnim) {
  GameState::OnEnter(isAnim);
  const int index = PickedPackIndex();
  if (PackSelected) {
    if (Cover) Cover->texture = PackSelected->COVER_SPRITE;
    if (Name && PackSelected->NAME) Name->text = PackSelected->NAME->text;
  }
  if (const PackManager* packs = PackManager::instance()) {
    coinPrice = packs->GetCoinToUnlockByIndex(index);
    starPrice = packs->GetStarToUnlockByIndex(index);
  }
  if (CoinPriceText) CoinPriceText->text = std::to_string(coinPrice);
  if (StarPriceText) StarPriceText->text = std::to_string(starPrice);
  if (Root) tp::Layout::Run(Root->node());  // the rows fit the new prices at once
}

// The star price is only shown: coins alone open the pack.
void StateUnlockWithCoin::OnBuyClicked() {
  const int index = PickedPackIndex();
  PackManager* packs = PackManager::instance();
  if (index < 0 || packs == nullptr) return;
  const auto slot = static_cast<size_t>(index);
  // The coins and the unlock are written together; without enough coins the pop-up stays open.
  if (slot >= packs->packs.size() || !GameData1::BuyPack(packs->packs[slot].id, coinPrice)) return;
  CurrencyOverlay::ShowGemSpent(coinPrice);
  if (slot < packs->packsUI.size() && packs->packsUI[slot]) packs->packsUI[slot]->UpdateStatus();
  if (StateManager* states = StateManager::instance()) states->ExitPopUp();
}

void StateUnlockWithCoin::OnCloseClicked() {
  if (StateManager* states = StateManager::instance()) states->ExitPopUp();
}

void StateUnlockWithCoin::RemapReferences(const tp::CloneMap& map) {
  GameState::RemapReferences(map);
  map.Remap(Cover);
  map.Remap(Name);
  map.Remap(CoinPriceText);
  map.Remap(StarPriceText);
  map.Remap(Root);
}
