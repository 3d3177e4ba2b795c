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
    <message>
        <source>PHOTO %1</source>
        <translation>FOTO %1</translation>
    </message>
    <message>
        <source>Choisissez votre modèle</source>
        <translation>Wählen Sie Ihre Vorlage</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Prendre une photo</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Oops, un problème est survenu</source>
        <translation>Hoppla, ein Problem ist aufgetreten</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Photo %1 sur %2</source>
        <translation>Foto %1 von %2</translation>
    </message>
    <message>
        <source>REGARDEZ L&apos;APPAREIL PHOTO !</source>
        <translation>SCHAUEN SIE IN DIE KAMERA!</translation>
    </message>
    <message>
        <source>Transfert...</source>
        <translation>Übertragung...</translation>
    </message>
    <message>
        <source>Création de votre chef-d&apos;œuvre...</source>
        <translation>Ihr Meisterwerk entsteht...</translation>
    </message>
    <message>
        <source>Impression Auto</source>
        <translation>Autodruck</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Limite atteinte</source>
        <translation>Limit erreicht</translation>
    </message>
    <message>
        <source>Filtres</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Ouverture...</source>
        <translation>Wird geöffnet...</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Publié !</source>
        <translation>Veröffentlicht!</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Nouvelle photo</source>
        <translation>Neues Foto</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Télécharger la photo</source>
        <translation>Foto herunterladen</translation>
    </message>
    <message>
        <source>Combien d&apos;exemplaires ?</source>
        <translation>Wie viele Exemplare?</translation>
    </message>
    <message>
        <source>Imprimer (%1)</source>
        <translation>Drucken (%1)</translation>
    </message>
    <message>
        <source>L&apos;impression est en cours…</source>
        <translation>Der Druck läuft…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 copies envoyées à l&apos;imprimante !</source>
        <translation>%1 Exemplare an den Drucker gesendet!</translation>
    </message>
    <message>
        <source>Limite d&apos;impression atteinte.</source>
        <translation>Drucklimit erreicht.</translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est configurée.</source>
        <translation>Kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu être lancée.</source>
        <translation>Der Druck konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>⚠️ Limite d&apos;impression atteinte pour cette photo.</source>
        <translation>⚠️ Drucklimit für dieses Foto erreicht.</translation>
    </message>
    <message>
        <source>ℹ️ Vous avez atteint la limite maximale pour cette session.</source>
        <translation>ℹ️ Sie haben das Maximum für diese Sitzung erreicht.</translation>
    </message>
    <message>
        <source>Les bandelettes sont imprimées par paires (2, 4, 6...).</source>
        <translation>Streifen werden paarweise gedruckt (2, 4, 6...).</translation>
    </message>
    <message>
        <source>Format 10x15 standard.</source>
        <translation>Standardformat 10x15.</translation>
    </message>
    <message>
        <source>Format %1.</source>
        <translation>Format %1.</translation>
    </message>
    <message>
        <source>Appliquer un filtre</source>
        <translation>Filter anwenden</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Supprimer ce média ?</source>
        <translation>Dieses Medium löschen?</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer cette prise ?
Cette action est irréversible et le fichier sera effacé de la galerie.</source>
        <translation>Möchten Sie diese Aufnahme wirklich löschen?
Dies kann nicht rückgängig gemacht werden und die Datei wird aus der Galerie entfernt.</translation>
    </message>
    <message>
        <source>Oui, supprimer</source>
        <translation>Ja, löschen</translation>
    </message>
    <message>
        <source>Récupérez votre photo</source>
        <translation>Holen Sie sich Ihr Foto</translation>
    </message>
    <message>
        <source>Envoi vers le Cloud...</source>
        <translation>Wird in die Cloud gesendet...</translation>
    </message>
    <message>
        <source>Réseau indisponible</source>
        <translation>Netzwerk nicht verfügbar</translation>
    </message>
    <message>
        <source>Votre fichier est sauvegardé.
Il sera envoyé dès le retour
de la connexion.</source>
        <translation>Ihre Datei ist gespeichert.
Sie wird gesendet, sobald
die Verbindung zurück ist.</translation>
    </message>
    <message>
        <source>Scannez ce code avec votre smartphone</source>
        <translation>Scannen Sie diesen Code mit Ihrem Smartphone</translation>
    </message>
    <message>
        <source>Publication en cours...</source>
        <translation>Wird veröffentlicht...</translation>
    </message>
    <message>
        <source>Partager sur Instagram ?</source>
        <translation>Auf Instagram teilen?</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Oui, publier</source>
        <translation>Ja, veröffentlichen</translation>
    </message>
    <message>
        <source>en Story</source>
        <translation>als Story</translation>
    </message>
    <message>
        <source>en Post</source>
        <translation>als Beitrag</translation>
    </message>
    <message>
        <source>En cliquant sur Publier, vous donnez votre accord pour que cette photo soit diffusée publiquement %1 sur le compte :</source>
        <translation>Mit Veröffentlichen stimmen Sie zu, dass dieses Foto öffentlich %1 auf dem Konto erscheint:</translation>
    </message>
    <message>
        <source>Votre photo a été publiée ! 🎉</source>
        <translation>Ihr Foto wurde veröffentlicht! 🎉</translation>
    </message>
    <message>
        <source>Rendez-vous vite sur la page</source>
        <translation>Besuchen Sie gleich die Seite</translation>
    </message>
    <message>
        <source>afin de visualiser votre photo !
Likez et abonnez-vous pour suivre toutes nos aventures 🚀</source>
        <translation>um Ihr Foto zu sehen!
Liken und folgen Sie uns für alle unsere Abenteuer 🚀</translation>
    </message>
    <message>
        <source>Génial ! 🙌</source>
        <translation>Super! 🙌</translation>
    </message>
    <message>
        <source>Session terminée !</source>
        <translation>Sitzung beendet!</translation>
    </message>
    <message>
        <source>Voulez-vous reprendre une autre photo avec les mêmes informations ou quitter la session ?</source>
        <translation>Möchten Sie ein weiteres Foto mit denselben Angaben machen oder die Sitzung verlassen?</translation>
    </message>
    <message>
        <source>J&apos;ai fini</source>
        <translation>Ich bin fertig</translation>
    </message>
    <message>
        <source>Autre photo</source>
        <translation>Noch ein Foto</translation>
    </message>
    <message>
        <source>Êtes-vous toujours là ?</source>
        <translation>Sind Sie noch da?</translation>
    </message>
    <message>
        <source>Retour à l&apos;accueil automatique dans %1 secondes</source>
        <translation>Automatische Rückkehr zum Start in %1 Sekunden</translation>
    </message>
    <message>
        <source>Je suis là !</source>
        <translation>Ich bin da!</translation>
    </message>
</context>
</TS>
