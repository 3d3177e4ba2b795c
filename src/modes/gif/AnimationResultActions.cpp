/*
 * Holds the open or closed state of the popups over a finished animation and ties it to the idle
 * countdown. A method changes its flags, calls hooks_.changed so the owner hears of it, and
 * restarts or stops idle_. Two conditions are offered to idle_ as a reason to wait: a running
 * publication, and sending_, which followSending feeds from the QR popup and the file's upload
 * state. Expiry goes straight to the owner through hooks_.expired.
 */
#include "modes/gif/AnimationResultActions.h"

namespace lumora {

// hooks_ is declared before sending_ and idle_, so it is already filled when idle_ takes callbacks
// from it; the parameter has been moved from by then.
AnimationResultActions::AnimationResultActions(Scheduler& scheduler, int timeoutSeconds, Hooks hooks)
    : hooks_(std::move(hooks)),
      // Held or let go, the countdown starts again with the full time.
      sending_(scheduler, [this] { resetIdleTimer(); }),
      idle_(scheduler, timeoutSeconds,
            {hooks_.changed, hooks_.expired, [this] { return isSharingToIG_ || sending_.holds(); }}) {}

void AnimationResultActions::awaitResultScreen() {
  sending_.reset();
  idle_.awaitScreen();
}

void AnimationResultActions::openQRCode() {
  resetIdleTimer();
  showQRCode_ = true;
  hooks_.changed();
  followSending();
}

void AnimationResultActions::closeQRCode() {
  showQRCode_ = false;
  hooks_.changed();
  // followSending reads showQRCode_, so it runs after the flag falls and reports false here,
  // whatever the upload does.
  followSending();
  resetIdleTimer();
}

void AnimationResultActions::followSending() {
  sending_.follow(showQRCode_ && hooks_.fileBeingSent());
}

void AnimationResultActions::openDeleteConfirmation() {
  resetIdleTimer();
  showDeleteConfirmation_ = true;
  hooks_.changed();
}

void AnimationResultActions::cancelDeleteConfirmation() {
  showDeleteConfirmation_ = false;
  hooks_.changed();
  resetIdleTimer();
}

void AnimationResultActions::mediaDeleted() {
  sending_.reset();
  cancelIdleTimer();
  showDeleteConfirmation_ = false;
  showQRCode_ = false;
  hooks_.changed();
}

void AnimationResultActions::askLeadSessionEnd() {
  cancelIdleTimer();
  showLeadSessionEnd_ = true;
  idle_.dismissWarning();
  hooks_.changed();
  resetIdleTimer();
}

void AnimationResultActions::leave() {
  sending_.reset();
  cancelIdleTimer();
  showQRCode_ = false;
  showLeadSessionEnd_ = false;
  idle_.dismissWarning();
  hooks_.changed();
}

void AnimationResultActions::clear() {
  sending_.reset();
  cancelIdleTimer();
  closeAll();
  // closeAll leaves this flag alone, so it is lowered here; otherwise instagramAction would refuse
  // the next animation.
  isSharingToIG_ = false;
  hooks_.changed();
}

void AnimationResultActions::closeAll() {
  showQRCode_ = false;
  showDeleteConfirmation_ = false;
  showLeadSessionEnd_ = false;
  showIGConfirmation_ = false;
  showIGSuccess_ = false;
  showIGSuccessPopup_ = false;
  instagramError_.clear();
  idle_.dismissWarning();
}

void AnimationResultActions::instagramAction() {
  // showIGSuccess_ outlives its popup: closing that lowers showIGSuccessPopup_ alone, so a
  // published animation is refused here until clear runs.
  if (isSharingToIG_ || showIGSuccess_) return;
  resetIdleTimer();
  showIGConfirmation_ = true;
  hooks_.changed();
}

void AnimationResultActions::dismissIGConfirmation() {
  if (isSharingToIG_) return;
  showIGConfirmation_ = false;
  hooks_.changed();
  resetIdleTimer();
}

void AnimationResultActions::sharingStarted() {
  isSharingToIG_ = true;
  hooks_.changed();
  cancelIdleTimer();
}

void AnimationResultActions::sharingSucceeded() {
  isSharingToIG_ = false;
  showIGConfirmation_ = false;
  showIGSuccess_ = true;
  showIGSuccessPopup_ = true;
  hooks_.changed();
  resetIdleTimer();
}

void AnimationResultActions::sharingFailed(const QString& message) {
  isSharingToIG_ = false;
  showIGConfirmation_ = false;
  instagramError_ = message;
  hooks_.changed();
  resetIdleTimer();
}

void AnimationResultActions::closeInstagramError() {
  instagramError_.clear();
  hooks_.changed();
  resetIdleTimer();
}

void AnimationResultActions::closeIGSuccessPopup() {
  showIGSuccessPopup_ = false;
  hooks_.changed();
  resetIdleTimer();
}

}  // namespace lumora
