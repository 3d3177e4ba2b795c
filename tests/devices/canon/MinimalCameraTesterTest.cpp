/*
 * Walks the step-by-step camera tester through a full shot and through a missing camera, comparing
 * the exact log lines. Each tester lives in an inner scope, so its destructor has run before the
 * body is audited for open sessions and unreleased references.
 */
#include "devices/canon/tester/MinimalCameraTester.h"

#include "core/Log.h"
#include "platform/canon/SimulatedCanonSdk.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace lumora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(MinimalCameraTesterTest, ConnectsShootsAndReceivesThePictureLeavingNothingBehind) {
  LogCapture log;
  canon::SimulatedCanonSdk body;
  {
    MinimalCameraTester tester(body);
    tester.step1_Connect();
    tester.step2_TakePicture();
    // Taking the picture only gives the order; pumping the events lets the body announce the file,
    // which is then downloaded.
    tester.pumpEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(tester.testImage().isNull());
    EXPECT_TRUE(tester.log().startsWith(QStringLiteral("👉 --- ÉTAPE 1 : CONNEXION ---\n👉 Session : 0x0\n")));
  }
  // The file size varies with the picture, so this line is taken from the log itself and only its
  // start and end are checked below.
  const QString size = log.lines().value(6);
  EXPECT_THAT(log.lines(), ElementsAre("--- ÉTAPE 1 : CONNEXION ---", "Session : 0x0", "--- ÉTAPE 2 : CLIC CLAC ---",
                                       "Ordre de prise : 0x0", "⏳ En attente du traitement du capteur...",
                                       "--- ÉTAPE 3 : RÉCEPTION PHOTO ---", size, "Téléchargement : 0x0",
                                       "🎉 PHOTO HAUTE RÉSOLUTION AFFICHÉE !"));
  EXPECT_TRUE(size.startsWith("Fichier détecté : ") && size.endsWith(" octets"));
  EXPECT_FALSE(body.isSessionOpen());
  EXPECT_THAT(body.audit(), IsEmpty());
}

TEST(MinimalCameraTesterTest, WithoutACameraSaysSoAndReleasesItsList) {
  LogCapture log;
  canon::SimulatedCanonSdk body;
  body.unplugCamera();
  {
    MinimalCameraTester tester(body);
    tester.step1_Connect();
    // With no camera connected, this step logs one refusal and sends no order.
    tester.step2_TakePicture();
  }
  EXPECT_THAT(log.lines(), ElementsAre("--- ÉTAPE 1 : CONNEXION ---", "❌ Aucune caméra.", "❌ Caméra non connectée."));
  EXPECT_THAT(body.audit(), IsEmpty());
}

}  // namespace
}  // namespace lumora
