#pragma once

#include "cloud/SendingHold.h"
#include "core/Scheduler.h"
#include "modes/gif/ResultIdleCountdown.h"

#include <QString>

#include <functional>

namespace lumora {

// The popups of an animation's result screen and its idle countdown, the same
// for the GIF and the boomerang: the QR code, the delete confirmation, the
// lead-session end question and Instagram's consent, progress and success.
// Opening or closing one gives the guest the full time again; the countdown
// never runs out while a publication is under way, nor while the QR popup
// tells a waiting guest that the file is being sent (for a while).
class AnimationResultActions {
 public:
  struct Hooks {
    // Any published value here changed.
    std::function<void()> changed;
    // The idle countdown ran out.
    std::function<void()> expired;
    // The animation's file is on its way to the cloud: its link is yet to come.
    std::function<bool()> fileBeingSent;
  };

  AnimationResultActions(Scheduler& scheduler, int timeoutSeconds, Hooks hooks);

  bool showQRCode() const { return showQRCode_; }
  bool showDeleteConfirmation() const { return showDeleteConfirmation_; }
  bool showLeadSessionEnd() const { return showLeadSessionEnd_; }
  bool isSharingToIG() const { return isSharingToIG_; }
  bool showIGSuccess() const { return showIGSuccess_; }
  bool showIGConfirmation() const { return showIGConfirmation_; }
  bool showIGSuccessPopup() const { return showIGSuccessPopup_; }
  // Why the last publication failed, told over the result; empty for none.
  const QString& instagramError() const { return instagramError_; }
  const ResultIdleCountdown& idle() const { return idle_; }

  // The result switched in; its countdown starts once its screen has drawn.
  void awaitResultScreen();
  void resultScreenDrawn() { idle_.screenDrawn(); }
  void resetIdleTimer() { idle_.restart(); }
  void cancelIdleTimer() { idle_.cancel(); }

  void openQRCode();
  void closeQRCode();
  // The upload queue moved: the QR popup may have its code now.
  void followSending();
  void openDeleteConfirmation();
  void cancelDeleteConfirmation();
  // The media was deleted: its popups close and the countdown stops.
  void mediaDeleted();
  // "Terminer" during a lead session: the question shows and the countdown
  // runs, so a guest who walks away still ends the session.
  void askLeadSessionEnd();
  // The screen goes home: nothing of the result stays open.
  void leave();
  // A new animation starts: every popup closes, a publication is forgotten.
  void clear();

  // The Instagram action: the consent, unless a publication runs or this
  // animation was already published.
  void instagramAction();
  // "Refuser" and the backdrop; nothing while a publication runs.
  void dismissIGConfirmation();
  void sharingStarted();
  // The publication succeeded: the success popup shows.
  void sharingSucceeded();
  void closeIGSuccessPopup();
  // A publication failed, or could not start: the result stays, with its QR
  // code, and the countdown runs again.
  void sharingFailed(const QString& message);
  void closeInstagramError();

 private:
  void closeAll();

  Hooks hooks_;
  bool showQRCode_ = false;
  bool showDeleteConfirmation_ = false;
  bool showLeadSessionEnd_ = false;
  bool isSharingToIG_ = false;
  bool showIGSuccess_ = false;
  bool showIGConfirmation_ = false;
  bool showIGSuccessPopup_ = false;
  QString instagramError_;
  SendingHold sending_;
  ResultIdleCountdown idle_;
};

}  // namespace lumora
