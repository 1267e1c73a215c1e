/*
 * Takes a star rating and sends only a full five on to the store's review flow. InitUI resets the
 * state for each showing; SelectStars sets the rating that SelectYes acts on. The store answers
 * through callbacks that may come late, so each checks both the popup's handle and reviewing,
 * which Hide clears to make them do nothing.
 */
#include "screens/shop/popup_rate.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "screens/framework/ui_manager.h"
#include "services/platform_services.h"

namespace orvell {
namespace {

const Registered<PopupRate> kPopupRate;

/// The stars' animator states.
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kSelect = "Slect";
constexpr std::string_view kUnselect = "UnSelect";

}  // namespace

void PopupRate::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("stars", stars).That(stars.size() == 5, "must be five stars");
  fields("starButtons", starButtons).That(starButtons.size() == 5, "must be five buttons");
  fields("btnYes", btnYes);
}

void PopupRate::InitUI() {
  // Opening the prompt is enough to count as rated, whatever is chosen later; it is saved at once.
  Player::Instance->playerData.rated = true;
  Player::Instance->SaveData();
  isSelectYes = false;
  reviewing = false;
  thanked = false;
  for (Animator* star : stars) star->Play(kIdle);
  resultRate = 5;
  btnYes->interactable = true;
  for (std::size_t i = 0; i < starButtons.size(); ++i) {
    Wire(starButtons[i], [this, id = static_cast<int>(i)] { SelectStars(id); });
  }
  Wire(btnYes, [this] { SelectYes(); });
}

void PopupRate::SelectStars(int id) {
  // Ids start at 0 and ratings at 1: id 2 gives a rating of 3 and lights stars 0, 1 and 2.
  resultRate = id + 1;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) stars[i]->Play(i <= id ? kSelect : kUnselect);
}

void PopupRate::SelectYes() {
  if (reviewing) return;
  isSelectYes = true;
  Player::Instance->SaveData();
  // The rating starts at 5, so confirming without touching a star also goes on to the review.
  if (resultRate <= 4) {
    Hide();
    return;
  }
  RequestForReview();
}

void PopupRate::ShowButtonYes() { btnYes->Object().SetActive(true); }
bool PopupRate::IsActiveButtonYes() const { return btnYes->Object().IsActiveInScene(); }

void PopupRate::RequestForReview() {
  ReviewService* store = PlatformServices::Current().review.get();
  if (store == nullptr) {
    CloseQuietly();
    return;
  }
  reviewing = true;
  btnYes->interactable = false;
  const Handle<PopupRate> self(this);
  store->RequestReviewFlow([self, store](std::optional<ReviewTicket> ticket, int error) {
    if (!self || !self->reviewing) return;
    if (error != 0 || !ticket) {
      self->reviewing = false;
      self->CloseQuietly();
      return;
    }
    self->reviewInfo = std::move(ticket);
    store->LaunchReviewFlow(*self->reviewInfo, [self](int launched) {
      if (!self || !self->reviewing) return;
      self->reviewInfo.reset();
      self->reviewing = false;
      if (launched != 0) self->CloseQuietly();
    });
  });
}

void PopupRate::Hide() {
  reviewInfo.reset();
  reviewing = false;
  // CloseQuietly skips this call by going straight to the base Hide, so a failed review does not
  // reach OnRateUsTimer.
  if (UIManager* screens = UIManager::Instance) screens->OnRateUsTimer();
  UIBase::Hide();
}

void PopupRate::OnDisable() {
  // thanked starts out true and InitUI clears it, so a disable before the first showing says
  // nothing and later ones give thanks once per showing.
  if (thanked) return;
  thanked = true;
  Helper::ShowText(Helper::GetTranslation("lb_rate_thanks"));
}

}  // namespace orvell
