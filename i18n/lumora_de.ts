<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>Lumora</name>
    <message>
        <source>10x15 cm Paysage</source>
        <translation>10x15 cm Querformat</translation>
    </message>
    <message>
        <source>10x15 cm Portrait</source>
        <translation>10x15 cm Hochformat</translation>
    </message>
    <message>
        <source>5x15 cm Bandelette Portrait</source>
        <translation>5x15 cm Streifen Hochformat</translation>
    </message>
    <message>
        <source>5x15 cm Bandelette Paysage</source>
        <translation>5x15 cm Streifen Querformat</translation>
    </message>
    <message>
        <source>13x18 cm Portrait</source>
        <translation>13x18 cm Hochformat</translation>
    </message>
    <message>
        <source>13x18 cm Paysage</source>
        <translation>13x18 cm Querformat</translation>
    </message>
    <message>
        <source>15x20 cm Portrait</source>
        <translation>15x20 cm Hochformat</translation>
    </message>
    <message>
        <source>15x20 cm Paysage</source>
        <translation>15x20 cm Querformat</translation>
    </message>
    <message>
        <source>20x25 cm Portrait</source>
        <translation>20x25 cm Hochformat</translation>
    </message>
    <message>
        <source>20x25 cm Paysage</source>
        <translation>20x25 cm Querformat</translation>
    </message>
    <message>
        <source>20x30 cm Portrait</source>
        <translation>20x30 cm Hochformat</translation>
    </message>
    <message>
        <source>20x30 cm Paysage</source>
        <translation>20x30 cm Querformat</translation>
    </message>
    <message>
        <source>Format personnalisé</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>Standard (300 DPI)</source>
        <translation>Standard (300 DPI)</translation>
    </message>
    <message>
        <source>Haute Qualité (300x600 DPI)</source>
        <translation>Hohe Qualität (300x600 DPI)</translation>
    </message>
    <message>
        <source>Autre marque</source>
        <translation>Andere Marke</translation>
    </message>
    <message>
        <source>AZERTY (France)</source>
        <translation>AZERTY (Frankreich)</translation>
    </message>
    <message>
        <source>QWERTZ (Suisse)</source>
        <translation>QWERTZ (Schweiz)</translation>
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
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Sépia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Vif (Chrome)</source>
        <translation>Lebhaft (Chrome)</translation>
    </message>
    <message>
        <source>Vintage (Fade)</source>
        <translation>Vintage (Verblasst)</translation>
    </message>
    <message>
        <source>Diaporama (Événement)</source>
        <translation>Diashow (Veranstaltung)</translation>
    </message>
    <message>
        <source>Vidéo Personnalisée</source>
        <translation>Eigenes Video</translation>
    </message>
    <message>
        <source>Image Fixe / Branding</source>
        <translation>Standbild / Branding</translation>
    </message>
    <message>
        <source>Fondu enchaîné</source>
        <translation>Überblendung</translation>
    </message>
    <message>
        <source>Glissement (Slide)</source>
        <translation>Schieben (Slide)</translation>
    </message>
    <message>
        <source>Zoom lent (Ken Burns)</source>
        <translation>Langsamer Zoom (Ken Burns)</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Grille</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Prêt à sourire ?</source>
        <translation>Bereit zum Lächeln?</translation>
    </message>
    <message>
        <source>Scannez ce QR Code avec votre téléphone pour débloquer le photobooth et récupérer vos photos !</source>
        <translation>Scannen Sie diesen QR-Code mit Ihrem Telefon, um die Fotobox freizuschalten und Ihre Fotos zu erhalten!</translation>
    </message>
    <message>
        <source>J'accepte que mon image soit utilisée à des fins de communication par l'organisateur et j'accepte d'être recontacté.</source>
        <translation>Ich bin einverstanden, dass der Veranstalter mein Bild zu Kommunikationszwecken verwendet und mich erneut kontaktiert.</translation>
    </message>
    <message>
        <source>Le photobooth est temporairement fermé, revenez plus tard !</source>
        <translation>Die Fotobox ist vorübergehend geschlossen, kommen Sie später wieder!</translation>
    </message>
    <message>
        <source>TOUCHEZ L'ÉCRAN POUR COMMENCER</source>
        <translation>BERÜHREN SIE DEN BILDSCHIRM, UM ZU BEGINNEN</translation>
    </message>
    <message>
        <source>Classique 1 Pose</source>
        <translation>Klassisch 1 Aufnahme</translation>
    </message>
    <message>
        <source>Bandelette 3 Poses</source>
        <translation>Streifen 3 Aufnahmen</translation>
    </message>
    <message>
        <source>Mon Premier Événement</source>
        <translation>Meine erste Veranstaltung</translation>
    </message>
    <message>
        <source>Accueil</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Aperçu de test</source>
        <translation>Testvorschau</translation>
    </message>
    <message>
        <source>Boomerang</source>
        <translation>Boomerang</translation>
    </message>
    <message>
        <source>Choix de l'événement</source>
        <translation>Veranstaltung wählen</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Continuer en invité</source>
        <translation>Als Gast fortfahren</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>La connexion au compte arrive bientôt. Vous pouvez continuer en invité.</source>
        <translation>Die Kontoanmeldung kommt bald. Sie können als Gast fortfahren.</translation>
    </message>
    <message>
        <source>Le photobooth reprend dans quelques minutes</source>
        <translation>Die Fotobox ist in wenigen Minuten wieder da</translation>
    </message>
    <message>
        <source>Livre d'or</source>
        <translation>Gästebuch</translation>
    </message>
    <message>
        <source>Livre d'or vidéo</source>
        <translation>Video-Gästebuch</translation>
    </message>
    <message>
        <source>Message vidéo</source>
        <translation>Videobotschaft</translation>
    </message>
    <message>
        <source>Ouvrir l'accueil</source>
        <translation>Startseite öffnen</translation>
    </message>
    <message>
        <source>Pause de refroidissement</source>
        <translation>Abkühlpause</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Retour à l'accueil</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <source>Vidéo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Écran en préparation</source>
        <translation>Bildschirm in Vorbereitung</translation>
    </message>
    <message>
        <source>Source photo</source>
        <translation>Fotoquelle</translation>
    </message>
    <message>
        <source>Visée Canon en arrière-plan</source>
        <translation>Canon-Livebild im Hintergrund</translation>
    </message>
    <message>
        <source>VALIDER</source>
        <translation>BESTÄTIGEN</translation>
    </message>
</context>
</TS>
