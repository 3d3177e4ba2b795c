<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Lumora</name>
    <message>
        <source>10x15 cm Paysage</source>
        <translation>10x15 cm Landscape</translation>
    </message>
    <message>
        <source>10x15 cm Portrait</source>
        <translation>10x15 cm Portrait</translation>
    </message>
    <message>
        <source>5x15 cm Bandelette Portrait</source>
        <translation>5x15 cm Strip Portrait</translation>
    </message>
    <message>
        <source>5x15 cm Bandelette Paysage</source>
        <translation>5x15 cm Strip Landscape</translation>
    </message>
    <message>
        <source>13x18 cm Portrait</source>
        <translation>13x18 cm Portrait</translation>
    </message>
    <message>
        <source>13x18 cm Paysage</source>
        <translation>13x18 cm Landscape</translation>
    </message>
    <message>
        <source>15x20 cm Portrait</source>
        <translation>15x20 cm Portrait</translation>
    </message>
    <message>
        <source>15x20 cm Paysage</source>
        <translation>15x20 cm Landscape</translation>
    </message>
    <message>
        <source>20x25 cm Portrait</source>
        <translation>20x25 cm Portrait</translation>
    </message>
    <message>
        <source>20x25 cm Paysage</source>
        <translation>20x25 cm Landscape</translation>
    </message>
    <message>
        <source>20x30 cm Portrait</source>
        <translation>20x30 cm Portrait</translation>
    </message>
    <message>
        <source>20x30 cm Paysage</source>
        <translation>20x30 cm Landscape</translation>
    </message>
    <message>
        <source>Format personnalisé</source>
        <translation>Custom format</translation>
    </message>
    <message>
        <source>Standard (300 DPI)</source>
        <translation>Standard (300 DPI)</translation>
    </message>
    <message>
        <source>Haute Qualité (300x600 DPI)</source>
        <translation>High quality (300x600 DPI)</translation>
    </message>
    <message>
        <source>Autre marque</source>
        <translation>Other brand</translation>
    </message>
    <message>
        <source>AZERTY (France)</source>
        <translation>AZERTY (France)</translation>
    </message>
    <message>
        <source>QWERTZ (Suisse)</source>
        <translation>QWERTZ (Switzerland)</translation>
    </message>
    <message>
        <source>QWERTY (US)</source>
        <translation>QWERTY (US)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Noir &amp; Blanc</source>
        <translation>Black &amp; white</translation>
    </message>
    <message>
        <source>Sépia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Vif (Chrome)</source>
        <translation>Vivid (Chrome)</translation>
    </message>
    <message>
        <source>Vintage (Fade)</source>
        <translation>Vintage (Fade)</translation>
    </message>
    <message>
        <source>Diaporama (Événement)</source>
        <translation>Slideshow (event)</translation>
    </message>
    <message>
        <source>Vidéo Personnalisée</source>
        <translation>Custom video</translation>
    </message>
    <message>
        <source>Image Fixe / Branding</source>
        <translation>Still image / branding</translation>
    </message>
    <message>
        <source>Fondu enchaîné</source>
        <translation>Crossfade</translation>
    </message>
    <message>
        <source>Glissement (Slide)</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Zoom lent (Ken Burns)</source>
        <translation>Slow zoom (Ken Burns)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Grille</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Prêt à sourire ?</source>
        <translation>Ready to smile?</translation>
    </message>
    <message>
        <source>Scannez ce QR Code avec votre téléphone pour débloquer le photobooth et récupérer vos photos !</source>
        <translation>Scan this QR code with your phone to unlock the photo booth and get your photos!</translation>
    </message>
    <message>
        <source>J'accepte que mon image soit utilisée à des fins de communication par l'organisateur et j'accepte d'être recontacté.</source>
        <translation>I agree that the organiser may use my picture for communication purposes and may contact me again.</translation>
    </message>
    <message>
        <source>Le photobooth est temporairement fermé, revenez plus tard !</source>
        <translation>The photo booth is closed for now, come back later!</translation>
    </message>
    <message>
        <source>TOUCHEZ L'ÉCRAN POUR COMMENCER</source>
        <translation>TOUCH THE SCREEN TO START</translation>
    </message>
    <message>
        <source>Classique 1 Pose</source>
        <translation>Classic 1 shot</translation>
    </message>
    <message>
        <source>Bandelette 3 Poses</source>
        <translation>Strip 3 shots</translation>
    </message>
    <message>
        <source>Mon Premier Événement</source>
        <translation>My First Event</translation>
    </message>
    <message>
        <source>Accueil</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Aperçu de test</source>
        <translation>Test preview</translation>
    </message>
    <message>
        <source>Boomerang</source>
        <translation>Boomerang</translation>
    </message>
    <message>
        <source>Choix de l'événement</source>
        <translation>Choose the event</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Continuer en invité</source>
        <translation>Continue as guest</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>La connexion au compte arrive bientôt. Vous pouvez continuer en invité.</source>
        <translation>Account sign-in is coming soon. You can continue as a guest.</translation>
    </message>
    <message>
        <source>Le photobooth reprend dans quelques minutes</source>
        <translation>The photo booth will be back in a few minutes</translation>
    </message>
    <message>
        <source>Livre d'or</source>
        <translation>Guestbook</translation>
    </message>
    <message>
        <source>Livre d'or vidéo</source>
        <translation>Video guestbook</translation>
    </message>
    <message>
        <source>Message vidéo</source>
        <translation>Video message</translation>
    </message>
    <message>
        <source>Ouvrir l'accueil</source>
        <translation>Open home</translation>
    </message>
    <message>
        <source>Pause de refroidissement</source>
        <translation>Cooling break</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Retour à l'accueil</source>
        <translation>Back to home</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Écran en préparation</source>
        <translation>Screen in preparation</translation>
    </message>
    <message>
        <source>Source photo</source>
        <translation>Photo source</translation>
    </message>
    <message>
        <source>Visée Canon en arrière-plan</source>
        <translation>Canon live view in the background</translation>
    </message>
    <message>
        <source>VALIDER</source>
        <translation>CONFIRM</translation>
    </message>
</context>
</TS>
