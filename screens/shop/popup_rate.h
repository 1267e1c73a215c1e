#pragma once

#include <optional>
#include <vector>

#include "screens/framework/ui_base.h"
#include "services/review_service.h"

namespace orvell {

class Animator;

/// The rating prompt: five stars to choose from; a five-star rating goes on to the store's review flow.
class PopupRate : public UIBase {
 public:
  void Describe(Fields& fields) override;
  void InitUI() override;
  void Hide() override;
  void OnDisable() override;

  /// `id` 0 to 4: that star and those before it light up.
  void SelectStars(int id);
  void SelectYes();
  void ShowButtonYes();
  bool IsActiveButtonYes() const;
  /// The store's review flow is under way.
  bool IsReviewing() const { return reviewing; }

  std::vector<Handle<Animator>> stars;
  std::vector<Handle<ui::Button>> starButtons;
  Handle<ui::Button> btnYes;
  bool isSelectYes = false;
  /// Stars chosen.
  int resultRate = 5;

 private:
  /// Asks the store for a review ticket, then opens its review flow with it; a failure closes the popup.
  void RequestForReview();
  /// Closes without what closing by hand does.
  void CloseQuietly() { UIBase::Hide(); }

  std::optional<ReviewTicket> reviewInfo;
  bool reviewing = false;
  /// Set while shown, so that the thanks come when a shown popup goes.
  bool thanked = true;
};

}  // namespace orvell
