#pragma once

// The fields of an event's configuration, in declared order: type, name (also
// its JSON key) and default. EventConfig derives its members, JSON coding,
// equality and defaults from this one list. Defaults may use `sources` (the
// clock and identifier source of the configuration being created).
#define LUMORA_EVENT_CONFIG_FIELDS(X)                                              \
  /* lead capture, result actions, access and shutdown */                          \
  X(LeadCaptureConfig, leadCapture, LeadCaptureConfig{})                           \
  X(bool, enableManualPrint, true)                                                 \
  X(bool, enableAirdrop, true)                                                     \
  X(bool, enableQRCode, true)                                                      \
  X(LockscreenConfig, lockscreen, LockscreenConfig{})                              \
  X(QString, adminPinCode, QString())                                              \
  X(bool, enableScheduledShutdown, false)                                          \
  X(Instant, scheduledShutdownTime, sources.clock.now())                           \
  /* Instagram publishing */                                                       \
  X(bool, enableInstagramShare, false)                                             \
  X(QString, instagramAccountID, QString())                                        \
  X(QString, instagramAccessToken, QString())                                      \
  X(QString, instagramShareType, QStringLiteral("story"))                          \
  X(QString, instagramOverlayPath, QString())                                      \
  X(QString, instagramAccountHandle, QStringLiteral("@ZarUdivoDeziv"))             \
  /* cooling pauses */                                                             \
  X(bool, enableAutoPause, false)                                                  \
  X(PauseMode, pauseMode, PauseMode::interval)                                     \
  X(qint64, pauseIntervalMinutes, 90)                                              \
  X(qint64, pauseDurationMinutes, 5)                                               \
  X(QList<ScheduledPause>, scheduledPauses, QList<ScheduledPause>())               \
  /* black and white, filters, automatic printing and limits */                    \
  X(bool, isLiveViewBlackAndWhite, false)                                          \
  X(bool, isCaptureBlackAndWhite, false)                                           \
  X(bool, enablePreCaptureFilterSelection, true)                                   \
  X(bool, isAutoPrintEnabled, false)                                               \
  X(qint64, autoPrintCopies, 1)                                                    \
  X(qint64, printLimit, 400)                                                       \
  X(qint64, currentPrintCount, 0)                                                  \
  /* printers and paper adjustments */                                             \
  X(QString, printer5x15, noPrinterName)                                           \
  X(QString, printer10x15, noPrinterName)                                          \
  X(PrinterBrand, printerBrand, PrinterBrand::dnp)                                 \
  X(double, scale10x15, 1.0)                                                       \
  X(double, scale5x15, 1.0)                                                        \
  X(QList<double>, margins10x15, (QList<double>{0, 0, 0, 0}))                      \
  X(QList<double>, margins5x15, (QList<double>{0, 0, 0, 0}))                       \
  X(FormatSettingsMap, formatSettings, FormatSettingsMap())                        \
  X(QList<CustomPaperFormat>, customFormats, QList<CustomPaperFormat>())           \
  X(CustomFormatSettingsMap, customFormatSettings, CustomFormatSettingsMap())      \
  X(qint64, maxPrintsPerSession, 3)                                                \
  /* capture screen dock and recovery menu */                                      \
  X(double, dockButtonSize, 117.0)                                                 \
  X(bool, dockPortraitMode, false)                                                 \
  X(bool, showRecoveryButton, false)                                               \
  X(RecoveryMenuConfig, recoveryMenu, RecoveryMenuConfig{})                        \
  /* screensaver */                                                                \
  X(bool, screensaverEnabled, true)                                                \
  X(qint64, screensaverTimeout, 60)                                                \
  X(ScreensaverMode, screensaverMode, ScreensaverMode::slideshow)                  \
  X(double, slideshowInterval, 5.0)                                                \
  X(ScreensaverTransition, slideshowTransition, ScreensaverTransition::kenBurns)   \
  X(bool, slideshowIncludeVideo, false)                                            \
  X(QString, customScreensaverPath, QString())                                     \
  X(bool, screensaverOverlayEnabled, false)                                        \
  X(QString, screensaverOverlayText, Lumora::tr("TOUCHEZ L'ÉCRAN POUR COMMENCER")) \
  X(bool, screensaverPlaceholderEnabled, false)                                    \
  X(QString, screensaverPlaceholderPath, QString())                                \
  X(bool, screensaverBrandingEnabled, false)                                       \
  X(QString, screensaverBrandingPath, QString())                                   \
  X(double, screensaverBrandingInterval, 60.0)                                     \
  X(double, screensaverBrandingDuration, 10.0)                                     \
  X(bool, screensaverCanonMirrorDown, true)                                        \
  /* second display */                                                             \
  X(bool, extMonitorEnabled, false)                                                \
  X(QString, extMonitorScreenName, QString())                                      \
  X(bool, extMonitorPortrait, false)                                               \
  X(double, extMonitorMediaInterval, 5.0)                                          \
  X(QString, extMonitorBrandingPath, QString())                                    \
  X(double, extMonitorBrandingInterval, 30.0)                                      \
  X(QString, extMonitorCustomSlidePath, QString())                                 \
  X(double, extMonitorCustomSlideInterval, 60.0)                                   \
  /* orientation, capture modes and gallery */                                     \
  X(bool, isPortrait, false)                                                       \
  X(bool, isPhotoEnabled, true)                                                    \
  X(bool, isGifEnabled, true)                                                      \
  X(bool, isBoomerangEnabled, true)                                                \
  X(bool, isVideoEnabled, false)                                                   \
  X(bool, islivredorEnabled, false)                                                \
  X(KeyboardLayout, keyboardLayout, KeyboardLayout::qwertzCH)                      \
  X(bool, isGalleryEnabled, true)                                                  \
  X(bool, enableAnimatedGallery, true)                                             \
  /* camera and live view */                                                       \
  X(QString, photoSource, QStringLiteral("canon"))                                 \
  X(bool, canonEvfEnabled, false)                                                  \
  X(bool, enableLivePreviewInTemplates, false)                                     \
  X(TemplateLayoutMode, templateLayoutMode, TemplateLayoutMode::horizontal)        \
  X(QString, photoWebcamID, QString())                                             \
  X(QString, selectedCameraID, QString())                                          \
  X(bool, liveViewFillScreen, true)                                                \
  X(double, liveViewZoom, 1.0)                                                     \
  X(bool, isCameraInverted, false)                                                 \
  X(bool, isMirrorEffectEnabled, false)                                            \
  X(QString, audioInputDeviceID, QString())                                        \
  /* capture timings */                                                            \
  X(bool, enableScreenFlash, true)                                                 \
  X(qint64, firstPhotoCountdown, 5)                                                \
  X(qint64, nextPhotoCountdown, 3)                                                 \
  X(double, gifInterval, 0.5)                                                      \
  X(qint64, boomerangDuration, 3)                                                  \
  X(qint64, videoDuration, 10)                                                     \
  X(qint64, livredorCountdown, 3)                                                  \
  /* home screen */                                                                \
  X(bool, showLiveViewOnHome, true)                                                \
  X(QString, homeBackgroundPath, QString())                                        \
  X(QString, homeOverlayPath, QString())                                           \
  X(QString, homeLogoPath, QString())                                              \
  X(double, homeButtonSize, 180.0)                                                 \
  X(QString, btnPhotoPath, QString())                                              \
  X(QString, btnGifPath, QString())                                                \
  X(QString, btnBoomerangPath, QString())                                          \
  X(QString, btnVideoPath, QString())                                              \
  X(QString, btnLivredorPath, QString())                                           \
  X(QString, btnGalleryPath, QString())                                            \
  /* print templates */                                                            \
  X(QList<PrintDesign>, designs, defaultDesigns(sources))
