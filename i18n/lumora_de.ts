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
        <source>J&apos;accepte que mon image soit utilisée à des fins de communication par l&apos;organisateur et j&apos;accepte d&apos;être recontacté.</source>
        <translation>Ich bin einverstanden, dass der Veranstalter mein Bild zu Kommunikationszwecken verwendet und mich erneut kontaktiert.</translation>
    </message>
    <message>
        <source>Le photobooth est temporairement fermé, revenez plus tard !</source>
        <translation>Die Fotobox ist vorübergehend geschlossen, kommen Sie später wieder!</translation>
    </message>
    <message>
        <source>TOUCHEZ L&apos;ÉCRAN POUR COMMENCER</source>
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
        <source>Aperçu de test</source>
        <translation>Testvorschau</translation>
    </message>
    <message>
        <source>Boomerang</source>
        <translation>Boomerang</translation>
    </message>
    <message>
        <source>Livre d&apos;or</source>
        <translation>Gästebuch</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Retour à l&apos;accueil</source>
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
        <source>1 copie envoyée à l&apos;imprimante !</source>
        <translation>1 Exemplar an den Drucker gesendet!</translation>
    </message>
    <message>
        <source>1 copie sur %1 : limite atteinte</source>
        <translation>1 von %1 Exemplaren: Limit erreicht</translation>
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
    <message numerus="yes">
        <source>Retour à l&apos;accueil automatique dans %n seconde(s)</source>
        <translation>
            <numerusform>Automatische Rückkehr zum Start in %n Sekunde</numerusform>
            <numerusform>Automatische Rückkehr zum Start in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Je suis là !</source>
        <translation>Ich bin da!</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Auto (selon format du cadre)</source>
        <translation>Auto (nach Rahmenformat)</translation>
    </message>
    <message>
        <source>Forcer Portrait</source>
        <translation>Hochformat erzwingen</translation>
    </message>
    <message>
        <source>Forcer Portrait Inversé</source>
        <translation>Hochformat kopfüber erzwingen</translation>
    </message>
    <message>
        <source>Forcer Paysage</source>
        <translation>Querformat erzwingen</translation>
    </message>
    <message>
        <source>Orientation physique de l&apos;appareil</source>
        <translation>Physische Ausrichtung der Kamera</translation>
    </message>
    <message>
        <source>Fermer sans sauvegarder ?</source>
        <translation>Ohne Speichern schließen?</translation>
    </message>
    <message>
        <source>Toutes les modifications non sauvegardées seront perdues.</source>
        <translation>Alle nicht gespeicherten Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Fermer sans sauvegarder</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Changer de format ?</source>
        <translation>Format ändern?</translation>
    </message>
    <message>
        <source>Changer quand même</source>
        <translation>Trotzdem ändern</translation>
    </message>
    <message>
        <source>Choisir une image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>RÉSOLUTION</source>
        <translation>AUFLÖSUNG</translation>
    </message>
    <message>
        <source>Aperçu Réel</source>
        <translation>Echte Vorschau</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Annuler (Ctrl+Z)</source>
        <translation>Rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl+Maj+Z)</source>
        <translation>Wiederholen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Position &amp; Taille (Pixels)</source>
        <translation>Position &amp; Größe (Pixel)</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Alignement</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Fond non transparent</source>
        <translation>Deckender Hintergrund</translation>
    </message>
    <message>
        <source>Fond transparent</source>
        <translation>Transparenter Hintergrund</translation>
    </message>
    <message>
        <source>Couleur du fond</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Ajuster à la toile</source>
        <translation>An Arbeitsfläche anpassen</translation>
    </message>
    <message>
        <source>Aperçu Réel de l&apos;Impression (Papier 10x15cm)</source>
        <translation>Echte Druckvorschau (Papier 10x15cm)</translation>
    </message>
    <message>
        <source>La ligne rouge représente la lame du massicot de votre DNP.</source>
        <translation>Die rote Linie zeigt die Schneideklinge Ihres DNP.</translation>
    </message>
    <message>
        <source>Centrer / Réinitialiser</source>
        <translation>Zentrieren / zurücksetzen</translation>
    </message>
    <message>
        <source>Retour à l&apos;édition</source>
        <translation>Zurück zum Bearbeiten</translation>
    </message>
    <message>
        <source>Calques</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Axe de centrage parfait</source>
        <translation>Exakte Mittelachse</translation>
    </message>
    <message>
        <source>Retour Galerie</source>
        <translation>Zur Galerie</translation>
    </message>
    <message>
        <source>Récupérez votre fichier</source>
        <translation>Holen Sie sich Ihre Datei</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;a pas pu être envoyé.
Il le sera dès le retour
de la connexion.</source>
        <translation>Diese Datei konnte nicht gesendet werden.
Sie wird gesendet, sobald
die Verbindung zurück ist.</translation>
    </message>
    <message numerus="yes">
        <source>Retour à la galerie dans %n seconde(s)</source>
        <translation>
            <numerusform>Zurück zur Galerie in %n Sekunde</numerusform>
            <numerusform>Zurück zur Galerie in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Galerie de l&apos;Événement</source>
        <translation>Galerie der Veranstaltung</translation>
    </message>
    <message>
        <source>Aucune photo pour le moment.</source>
        <translation>Noch keine Fotos.</translation>
    </message>
    <message numerus="yes">
        <source>Retour à l&apos;accueil dans %n seconde(s)</source>
        <translation>
            <numerusform>Zurück zum Start in %n Sekunde</numerusform>
            <numerusform>Zurück zum Start in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Laissez un Message Vidéo</source>
        <translation>Hinterlassen Sie eine Videobotschaft</translation>
    </message>
    <message>
        <source>Durée de l&apos;enregistrement : %1 secondes</source>
        <translation>Aufnahmedauer: %1 Sekunden</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Enregistrement en cours... Parlez !</source>
        <translation>Aufnahme läuft... Sprechen Sie!</translation>
    </message>
    <message>
        <source>Recadrage de la vidéo en cours...</source>
        <translation>Video wird zugeschnitten...</translation>
    </message>
    <message>
        <source>Oups, un problème est survenu</source>
        <translation>Hoppla, ein Problem ist aufgetreten</translation>
    </message>
    <message>
        <source>Récupérez votre Vidéo</source>
        <translation>Holen Sie sich Ihr Video</translation>
    </message>
    <message>
        <source>Supprimer cette vidéo ?</source>
        <translation>Dieses Video löschen?</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer cette vidéo ?</source>
        <translation>Möchten Sie dieses Video wirklich löschen?</translation>
    </message>
    <message>
        <source>Cette action est irréversible et le fichier sera effacé de la galerie.</source>
        <translation>Dies kann nicht rückgängig gemacht werden und die Datei wird aus der Galerie entfernt.</translation>
    </message>
    <message>
        <source>SÉLECTION DE L&apos;ÉVÉNEMENT</source>
        <translation>VERANSTALTUNG WÄHLEN</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ouvrir les paramètres</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Plein écran</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Quitter / rétablir le plein écran</source>
        <translation>Vollbild verlassen / wiederherstellen</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Fermer l&apos;app</source>
        <translation>App schließen</translation>
    </message>
    <message>
        <source>Fermer Lumora proprement</source>
        <translation>Lumora ordnungsgemäß schließen</translation>
    </message>
    <message>
        <source>Aucun événement trouvé.</source>
        <translation>Keine Veranstaltungen gefunden.</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;événement</source>
        <translation>Veranstaltung öffnen</translation>
    </message>
    <message>
        <source>Créer un nouvel événement</source>
        <translation>Neue Veranstaltung erstellen</translation>
    </message>
    <message>
        <source>Nouvel Événement</source>
        <translation>Neue Veranstaltung</translation>
    </message>
    <message>
        <source>Nom de l&apos;événement (Mariage de Camille)</source>
        <translation>Name der Veranstaltung (Hochzeit von Camille)</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>− 1 jour</source>
        <translation>− 1 Tag</translation>
    </message>
    <message>
        <source>− 1 semaine</source>
        <translation>− 1 Woche</translation>
    </message>
    <message>
        <source>− 1 mois</source>
        <translation>− 1 Monat</translation>
    </message>
    <message>
        <source>+ 1 jour</source>
        <translation>+ 1 Tag</translation>
    </message>
    <message>
        <source>+ 1 semaine</source>
        <translation>+ 1 Woche</translation>
    </message>
    <message>
        <source>+ 1 mois</source>
        <translation>+ 1 Monat</translation>
    </message>
    <message>
        <source>Créer et Ouvrir</source>
        <translation>Erstellen und öffnen</translation>
    </message>
    <message>
        <source>Un Problème ?</source>
        <translation>Ein Problem?</translation>
    </message>
    <message>
        <source>En attente de votre validation...</source>
        <translation>Warten auf Ihre Bestätigung...</translation>
    </message>
    <message>
        <source>Débloquer manuellement</source>
        <translation>Manuell freischalten</translation>
    </message>
    <message>
        <source>Le diaporama va commencer...</source>
        <translation>Die Diashow beginnt gleich...</translation>
    </message>
    <message>
        <source>Résolution des problèmes</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Déverrouiller</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Refroidissement Système</source>
        <translation>Systemabkühlung</translation>
    </message>
    <message>
        <source>Pour vous garantir la meilleure qualité photo tout au long de la soirée, l&apos;appareil prend une courte pause pour refroidir son capteur.</source>
        <translation>Damit Ihre Fotos den ganzen Abend top bleiben, macht die Kamera eine kurze Pause, um ihren Sensor abzukühlen.</translation>
    </message>
    <message>
        <source>Reprise dans</source>
        <translation>Weiter in</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Inversé</source>
        <translation>Kopfüber</translation>
    </message>
    <message>
        <source>Paysage</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>%1 (%2×%3mm)</source>
        <translation>%1 (%2×%3mm)</translation>
    </message>
    <message>
        <source>Les éléments déjà placés ne seront pas repositionnés automatiquement et pourraient se retrouver mal cadrés ou hors du nouveau papier (%1).</source>
        <translation>Bereits platzierte Elemente werden nicht automatisch verschoben und können schlecht sitzen oder außerhalb des neuen Papiers liegen (%1).</translation>
    </message>
    <message>
        <source>Format refusé : chaque côté du papier doit mesurer plus de 0 mm et la page doit rester dans la taille d&apos;image maximale de l&apos;impression.</source>
        <translation>Format abgelehnt: Jede Papierseite muss länger als 0 mm sein und die Seite muss innerhalb der maximalen Druckbildgröße bleiben.</translation>
    </message>
    <message>
        <source>Photo %1</source>
        <translation>Foto %1</translation>
    </message>
    <message>
        <source>Image Fond</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Fond Uni</source>
        <translation>Einfarbiger Hintergrund</translation>
    </message>
    <message>
        <source>Écran noir : redémarrer l&apos;appareil photo</source>
        <translation>Schwarzer Bildschirm: Kamera neu starten</translation>
    </message>
    <message>
        <source>Aucune photo : redémarrer l&apos;appareil photo</source>
        <translation>Kein Foto: Kamera neu starten</translation>
    </message>
    <message>
        <source>Éteindre et rallumer l&apos;appareil photo</source>
        <translation>Kamera aus- und wieder einschalten</translation>
    </message>
    <message>
        <source>Bug d&apos;affichage LivePreview</source>
        <translation>Anzeigefehler der Live-Vorschau</translation>
    </message>
    <message>
        <source>Utilisez ces actions pour résoudre automatiquement les problèmes matériels ou logiciels rencontrés par la borne.</source>
        <translation>Mit diesen Aktionen lassen sich Hardware- und Softwareprobleme der Fotobox automatisch beheben.</translation>
    </message>
    <message>
        <source> capturé</source>
        <translation> aufgenommen</translation>
    </message>
    <message>
        <source>Événement : </source>
        <translation>Veranstaltung: </translation>
    </message>
    <message>
        <source>🔴 Lumora – Redémarrage inattendu</source>
        <translation>🔴 Lumora – Unerwarteter Neustart</translation>
    </message>
    <message>
        <source>L&apos;app a redémarré sans fermeture propre</source>
        <translation>Die App wurde ohne ordnungsgemäßes Beenden neu gestartet</translation>
    </message>
    <message>
        <source>📷 Canon – Déconnexion détectée</source>
        <translation>📷 Canon – Verbindung getrennt</translation>
    </message>
    <message>
        <source>L&apos;appareil photo s&apos;est déconnecté · Tentative de reconnexion automatique · Événement : </source>
        <translation>Die Kamera wurde getrennt · Automatische Wiederverbindung läuft · Veranstaltung: </translation>
    </message>
    <message>
        <source>🔴 Canon – Reconnexion impossible</source>
        <translation>🔴 Canon – Wiederverbindung unmöglich</translation>
    </message>
    <message>
        <source>3 tentatives de reconnexion ont échoué · Intervention manuelle requise · Événement : </source>
        <translation>3 Wiederverbindungsversuche fehlgeschlagen · Manuelles Eingreifen nötig · Veranstaltung: </translation>
    </message>
    <message>
        <source>⚙️ Recovery – </source>
        <translation>⚙️ Wiederherstellung – </translation>
    </message>
    <message>
        <source> · Événement : </source>
        <translation> · Veranstaltung: </translation>
    </message>
    <message>
        <source>🛠️ Menu de récupération – </source>
        <translation>🛠️ Wiederherstellungsmenü – </translation>
    </message>
    <message>
        <source>Action lancée depuis l&apos;écran d&apos;accueil · Événement : </source>
        <translation>Aktion vom Startbildschirm gestartet · Veranstaltung: </translation>
    </message>
    <message>
        <source>🚨 Lumora – Problème signalé</source>
        <translation>🚨 Lumora – Problem gemeldet</translation>
    </message>
    <message>
        <source>Un utilisateur signale que le photobooth ne fonctionne pas · Borne : </source>
        <translation>Ein Nutzer meldet, dass die Fotobox nicht funktioniert · Box: </translation>
    </message>
    <message>
        <source>🔴 Lumora – Exception fatale</source>
        <translation>🔴 Lumora – Schwerwiegender Fehler</translation>
    </message>
    <message>
        <source>✅ Lumora – Test de connexion</source>
        <translation>✅ Lumora – Verbindungstest</translation>
    </message>
    <message>
        <source>Le monitoring est correctement configuré. Booth : </source>
        <translation>Das Monitoring ist richtig eingerichtet. Box: </translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Reconnecter la caméra</source>
        <translation>Kamera neu verbinden</translation>
    </message>
    <message>
        <source>Ouvrir le miroir</source>
        <translation>Spiegel öffnen</translation>
    </message>
    <message>
        <source>Relancer le Live View</source>
        <translation>Livebild neu starten</translation>
    </message>
    <message>
        <source>Alerter l&apos;organisateur</source>
        <translation>Veranstalter benachrichtigen</translation>
    </message>
    <message>
        <source>Démarrage du processus : </source>
        <translation>Wird gestartet: </translation>
    </message>
    <message>
        <source>Recherche de l&apos;appareil photo...</source>
        <translation>Kamera wird gesucht...</translation>
    </message>
    <message>
        <source>Ouverture du miroir...</source>
        <translation>Spiegel wird geöffnet...</translation>
    </message>
    <message>
        <source>Rechargement du Live Preview...</source>
        <translation>Live-Vorschau wird neu geladen...</translation>
    </message>
    <message>
        <source>L&apos;organisateur a été prévenu.</source>
        <translation>Der Veranstalter wurde benachrichtigt.</translation>
    </message>
    <message>
        <source>Extinction de l&apos;appareil photo via Arduino...</source>
        <translation>Kamera wird über Arduino ausgeschaltet...</translation>
    </message>
    <message>
        <source>Allumage de l&apos;appareil photo via Arduino...</source>
        <translation>Kamera wird über Arduino eingeschaltet...</translation>
    </message>
    <message>
        <source>Vérification de la connexion (attente max 10s)...</source>
        <translation>Verbindung wird geprüft (max. 10s)...</translation>
    </message>
    <message>
        <source>Appareil détecté ! Ouverture du miroir...</source>
        <translation>Kamera erkannt! Spiegel wird geöffnet...</translation>
    </message>
    <message>
        <source>L&apos;APN a bien été redémarré et reconnecté !</source>
        <translation>Die Kamera wurde neu gestartet und wieder verbunden!</translation>
    </message>
    <message>
        <source>Cam Link a bien été reconnecté suite à l&apos;ouverture du miroir !</source>
        <translation>Cam Link ist nach dem Öffnen des Spiegels wieder verbunden!</translation>
    </message>
    <message>
        <source>Récupération terminée avec succès !</source>
        <translation>Wiederherstellung erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>❌ Échec de la récupération.</source>
        <translation>❌ Wiederherstellung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Impossible de rétablir la communication avec la borne.</source>
        <translation>Die Verbindung zur Fotobox konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Aucun flux de mises à jour configuré</source>
        <translation>Kein Update-Feed eingerichtet</translation>
    </message>
    <message>
        <source>Recherche de mises à jour…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Nouvelle version disponible : %1</source>
        <translation>Neue Version verfügbar: %1</translation>
    </message>
    <message>
        <source>Lumora est à jour</source>
        <translation>Lumora ist aktuell</translation>
    </message>
    <message>
        <source>Vérification impossible</source>
        <translation>Prüfung nicht möglich</translation>
    </message>
    <message>
        <source>Limite</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Oops... Quelque chose ne s&apos;est pas bien déroulé.
Redémarrage de l&apos;appareil photo en cours...</source>
        <translation>Hoppla... Etwas ist schiefgelaufen.
Kamera wird neu gestartet...</translation>
    </message>
    <message>
        <source>Erreur de la Webcam.</source>
        <translation>Webcam-Fehler.</translation>
    </message>
    <message>
        <source>Erreur de modèle.</source>
        <translation>Vorlagenfehler.</translation>
    </message>
    <message>
        <source>Erreur génération d&apos;image.</source>
        <translation>Fehler beim Erstellen des Bildes.</translation>
    </message>
    <message>
        <source>Identifiants Instagram manquants dans la configuration.</source>
        <translation>Instagram-Zugangsdaten fehlen in den Einstellungen.</translation>
    </message>
    <message>
        <source>Erreur Instagram : </source>
        <translation>Instagram-Fehler: </translation>
    </message>
    <message>
        <source>notre page</source>
        <translation>unsere Seite</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire l&apos;image temporaire.</source>
        <translation>Das temporäre Bild konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Impossible de relire l&apos;image temporaire.</source>
        <translation>Das temporäre Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Identifiant de compte Instagram invalide.</source>
        <translation>Ungültige Instagram-Konto-ID.</translation>
    </message>
    <message>
        <source>Erreur Conteneur</source>
        <translation>Container-Fehler</translation>
    </message>
    <message>
        <source>ID de création manquant</source>
        <translation>Erstellungs-ID fehlt</translation>
    </message>
    <message>
        <source>Erreur Publication</source>
        <translation>Veröffentlichungsfehler</translation>
    </message>
    <message>
        <source>Connexion à Instagram impossible.</source>
        <translation>Verbindung zu Instagram nicht möglich.</translation>
    </message>
    <message>
        <source>Instagram a refusé la requête (HTTP %1).</source>
        <translation>Instagram hat die Anfrage abgelehnt (HTTP %1).</translation>
    </message>
    <message>
        <source>Instagram a redirigé la requête ailleurs : elle est refusée.</source>
        <translation>Instagram hat die Anfrage woandershin umgeleitet: sie wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Erreur Statut</source>
        <translation>Statusfehler</translation>
    </message>
    <message>
        <source>Réponse illisible d&apos;Instagram.</source>
        <translation>Unlesbare Antwort von Instagram.</translation>
    </message>
    <message>
        <source>Nouvelle photo depuis la borne Lumora ! 📸✨</source>
        <translation>Neues Foto aus der Lumora-Fotobox! 📸✨</translation>
    </message>
    <message>
        <source>Instagram a rejeté le format de l&apos;image.</source>
        <translation>Instagram hat das Bildformat abgelehnt.</translation>
    </message>
    <message>
        <source>Délai d&apos;attente dépassé du côté d&apos;Instagram.</source>
        <translation>Zeitüberschreitung bei Instagram.</translation>
    </message>
    <message>
        <source>Nouvelle animation depuis la borne Lumora ! 🎉✨</source>
        <translation>Neue Animation aus der Lumora-Fotobox! 🎉✨</translation>
    </message>
    <message>
        <source>Format vidéo rejeté par Instagram.</source>
        <translation>Videoformat von Instagram abgelehnt.</translation>
    </message>
    <message>
        <source>Délai d&apos;attente dépassé côté Instagram.</source>
        <translation>Zeitüberschreitung bei Instagram.</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;assemblage final.</source>
        <translation>Fehler beim Zusammenfügen.</translation>
    </message>
    <message>
        <source>L&apos;appareil photo s&apos;est déconnecté inopinément. L&apos;appareil va redémarrer automatiquement.</source>
        <translation>Die Kamera wurde unerwartet getrennt. Sie startet automatisch neu.</translation>
    </message>
    <message>
        <source>Erreur d&apos;enregistrement : </source>
        <translation>Aufnahmefehler: </translation>
    </message>
    <message>
        <source>aucune vidéo reçue.</source>
        <translation>kein Video empfangen.</translation>
    </message>
    <message>
        <source>Erreur : Aucune image générée.</source>
        <translation>Fehler: Kein Bild erstellt.</translation>
    </message>
    <message>
        <source>Identifiants Instagram manquants.</source>
        <translation>Instagram-Zugangsdaten fehlen.</translation>
    </message>
    <message>
        <source>L&apos;appareil photo s&apos;est déconnecté et n&apos;a pas pu être relancé automatiquement.</source>
        <translation>Die Kamera wurde getrennt und konnte nicht automatisch neu gestartet werden.</translation>
    </message>
    <message>
        <source>Erreur lors de la création du fichier GIF.</source>
        <translation>Fehler beim Erstellen der GIF-Datei.</translation>
    </message>
    <message>
        <source>Canon non détecté.</source>
        <translation>Canon nicht erkannt.</translation>
    </message>
    <message>
        <source>Erreur Webcam.</source>
        <translation>Webcam-Fehler.</translation>
    </message>
    <message>
        <source>La capture a pris trop de temps.</source>
        <translation>Die Aufnahme hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>Vérification de la connexion...</source>
        <translation>Verbindung wird geprüft...</translation>
    </message>
    <message>
        <source>Connexion logicielle en cours...</source>
        <translation>Software-Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Redémarrage électrique de l&apos;appareil (Arduino)...</source>
        <translation>Kamera wird stromlos neu gestartet (Arduino)...</translation>
    </message>
    <message>
        <source>en Reel</source>
        <translation>als Reel</translation>
    </message>
    <message>
        <source>Impossible de relire la vidéo exportée.</source>
        <translation>Das exportierte Video konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>L&apos;envoi de la vidéo a pris trop de temps.</source>
        <translation>Das Senden des Videos hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>Aucune vidéo n&apos;a été reçue.</source>
        <translation>Es wurde kein Video empfangen.</translation>
    </message>
    <message>
        <source>Impossible de lire la piste.</source>
        <translation>Die Spur konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Erreur d&apos;initialisation.</source>
        <translation>Initialisierungsfehler.</translation>
    </message>
    <message>
        <source>Erreur de recadrage.</source>
        <translation>Fehler beim Zuschneiden.</translation>
    </message>
    <message>
        <source>Erreur de sauvegarde.</source>
        <translation>Fehler beim Speichern.</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <source>BOOMERANG</source>
        <translation>BOOMERANG</translation>
    </message>
    <message>
        <source>VIDÉO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>LIVRE D&apos;OR</source>
        <translation>GÄSTEBUCH</translation>
    </message>
    <message>
        <source>GALERIE</source>
        <translation>GALERIE</translation>
    </message>
    <message>
        <source>Accès Administrateur</source>
        <translation>Administratorzugang</translation>
    </message>
    <message>
        <source>Code de déblocage</source>
        <translation>Freischaltcode</translation>
    </message>
    <message>
        <source>Code de dépannage</source>
        <translation>Code für Fehlerbehebung</translation>
    </message>
    <message>
        <source>Code PIN</source>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>Connecté en tant que : </source>
        <translation>Angemeldet als: </translation>
    </message>
    <message>
        <source>Connexion requise</source>
        <translation>Anmeldung nötig</translation>
    </message>
    <message>
        <source>La session du compte a été terminée : les photos, suppressions et événements attendent une nouvelle connexion.</source>
        <translation>Die Sitzung des Kontos wurde beendet: Fotos, Löschungen und Veranstaltungen warten auf eine neue Anmeldung.</translation>
    </message>
    <message>
        <source>Se reconnecter au compte</source>
        <translation>Erneut beim Konto anmelden</translation>
    </message>
    <message>
        <source>Se reconnecter</source>
        <translation>Erneut anmelden</translation>
    </message>
    <message>
        <source>Session du compte terminée (%1) : les photos attendent une nouvelle connexion</source>
        <translation>Kontositzung beendet (%1): Fotos warten auf eine neue Anmeldung</translation>
    </message>
    <message>
        <source>Invité</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Aucun microphone disponible.</source>
        <translation>Kein Mikrofon verfügbar.</translation>
    </message>
    <message>
        <source>Aucun son enregistré.</source>
        <translation>Kein Ton aufgenommen.</translation>
    </message>
    <message>
        <source>Le son n&apos;a pas pu être ajouté à la vidéo.</source>
        <translation>Der Ton konnte dem Video nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Connexion vidéo introuvable.</source>
        <translation>Videoverbindung nicht gefunden.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement vidéo ne s&apos;est pas terminé.</source>
        <translation>Die Videoaufnahme wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Impossible de démarrer l&apos;enregistrement EVF.</source>
        <translation>Die EVF-Aufnahme konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Aucune image reçue, aucun clip enregistré.</source>
        <translation>Keine Bilder empfangen, kein Clip aufgenommen.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement EVF a échoué.</source>
        <translation>Die EVF-Aufnahme ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Blanc</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Gris</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Nuit</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Commencer le Boomerang</source>
        <translation>Boomerang starten</translation>
    </message>
    <message>
        <source>Création du Boomerang avec le design...</source>
        <translation>Boomerang wird mit dem Design erstellt...</translation>
    </message>
    <message>
        <source>Récupérez votre Boomerang</source>
        <translation>Holen Sie sich Ihren Boomerang</translation>
    </message>
    <message>
        <source>Supprimer ce Boomerang ?</source>
        <translation>Diesen Boomerang löschen?</translation>
    </message>
    <message>
        <source>Commencer l&apos;animation</source>
        <translation>Animation starten</translation>
    </message>
    <message>
        <source>Prise %1 sur %2</source>
        <translation>Aufnahme %1 von %2</translation>
    </message>
    <message>
        <source>Capture...</source>
        <translation>Aufnahme...</translation>
    </message>
    <message>
        <source>Intégration dans le design...</source>
        <translation>Wird ins Design eingefügt...</translation>
    </message>
    <message>
        <source>Sourire... Et parlez FORT !</source>
        <translation>Lächeln... Und sprechen Sie LAUT!</translation>
    </message>
    <message>
        <source>Mise sous pli de votre message...</source>
        <translation>Ihre Nachricht wird versiegelt...</translation>
    </message>
    <message>
        <source>Supprimer ce GIF ?</source>
        <translation>Dieses GIF löschen?</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer cette animation ?
Cette action est irréversible et le fichier sera effacé de la galerie.</source>
        <translation>Möchten Sie diese Animation wirklich löschen?
Dies kann nicht rückgängig gemacht werden und die Datei wird aus der Galerie entfernt.</translation>
    </message>
    <message>
        <source>Choisissez un filtre</source>
        <translation>Wählen Sie einen Filter</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Votre animation a été publiée ! 🎉</source>
        <translation>Ihre Animation wurde veröffentlicht! 🎉</translation>
    </message>
    <message>
        <source>afin de visualiser votre vidéo !
Likez et abonnez-vous pour suivre toutes nos aventures 🚀</source>
        <translation>um Ihr Video anzusehen!
Liken und folgen Sie uns für all unsere Abenteuer 🚀</translation>
    </message>
    <message>
        <source>Voulez-vous reprendre une autre animation avec les mêmes informations ou quitter la session ?</source>
        <translation>Möchten Sie eine weitere Animation mit denselben Angaben erstellen oder die Sitzung beenden?</translation>
    </message>
    <message>
        <source>Autre animation</source>
        <translation>Weitere Animation</translation>
    </message>
    <message>
        <source>Récupérez votre GIF</source>
        <translation>Holen Sie sich Ihr GIF</translation>
    </message>
    <message>
        <source>Vérification de l&apos;appareil photo</source>
        <translation>Kamera wird geprüft</translation>
    </message>
    <message>
        <source>Appareil photo injoignable</source>
        <translation>Kamera nicht erreichbar</translation>
    </message>
    <message>
        <source>Veuillez éteindre et rallumer le Canon manuellement, puis vérifier le câble USB.</source>
        <translation>Bitte schalten Sie die Canon von Hand aus und wieder ein und prüfen Sie dann das USB-Kabel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Boomerang %1 sur %2</source>
        <translation>Boomerang %1 von %2</translation>
    </message>
    <message>
        <source>BOUGEZ ! BOOMERANG !</source>
        <translation>BEWEGUNG! BOOMERANG!</translation>
    </message>
    <message>
        <source>Enregistrement en cours... Faites les fous !</source>
        <translation>Aufnahme läuft... Legen Sie los!</translation>
    </message>
    <message>
        <source>Extraction...</source>
        <translation>Wird extrahiert...</translation>
    </message>
    <message>
        <source>Livre d&apos;Or Vidéo</source>
        <translation>Video-Gästebuch</translation>
    </message>
    <message>
        <source>Laissez un message secret aux mariés ! 🤫</source>
        <translation>Hinterlassen Sie dem Brautpaar eine geheime Nachricht! 🤫</translation>
    </message>
    <message>
        <source>Quel est votre prénom ?</source>
        <translation>Wie ist Ihr Vorname?</translation>
    </message>
    <message>
        <source>Modifier le prénom</source>
        <translation>Vornamen ändern</translation>
    </message>
    <message>
        <source>Prenez le micro et parlez pour tester votre voix :</source>
        <translation>Nehmen Sie das Mikrofon und sprechen Sie, um Ihre Stimme zu testen:</translation>
    </message>
    <message>
        <source>ENREGISTREMENT</source>
        <translation>AUFNAHME</translation>
    </message>
    <message>
        <source>Terminer le message</source>
        <translation>Nachricht beenden</translation>
    </message>
    <message>
        <source>Merci %1 ! ❤️</source>
        <translation>Danke %1! ❤️</translation>
    </message>
    <message>
        <source>Votre message vidéo a été envoyé en toute
confidentialité dans le livre d&apos;or numérique.</source>
        <translation>Ihre Videonachricht wurde vertraulich
im digitalen Gästebuch abgelegt.</translation>
    </message>
    <message>
        <source>En cliquant sur Publier, vous donnez votre accord pour que cette vidéo soit diffusée publiquement %1 sur le compte :</source>
        <translation>Mit Tippen auf Veröffentlichen stimmen Sie zu, dass dieses Video öffentlich %1 auf folgendem Konto gezeigt wird:</translation>
    </message>
    <message>
        <source>Erreur vidéo : </source>
        <translation>Videofehler: </translation>
    </message>
    <message>
        <source>Préparez-vous, %1 !</source>
        <translation>Machen Sie sich bereit, %1!</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1 : %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 copies sur %2 : limite atteinte</source>
        <translation>%1 von %2 Exemplaren: Limit erreicht</translation>
    </message>
    <message>
        <source>L&apos;imprimante est à l&apos;arrêt.</source>
        <translation>Der Drucker ist angehalten.</translation>
    </message>
    <message>
        <source>Rien n&apos;a été imprimé.</source>
        <translation>Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Caméra simulée</source>
        <translation>Simulierte Kamera</translation>
    </message>
    <message>
        <source>Suppression de votre compte…</source>
        <translation>Ihr Konto wird gelöscht…</translation>
    </message>
    <message>
        <source>Ne fermez pas l&apos;application.</source>
        <translation>Schließen Sie die Anwendung nicht.</translation>
    </message>
    <message>
        <source>Supprimer votre compte ?</source>
        <translation>Ihr Konto löschen?</translation>
    </message>
    <message>
        <source>Cette action est irréversible.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Vos événements, photos et vidéos sont effacés de nos serveurs.</source>
        <translation>Ihre Veranstaltungen, Fotos und Videos werden von unseren Servern gelöscht.</translation>
    </message>
    <message>
        <source>Vos galeries en ligne et leurs QR codes cessent de fonctionner.</source>
        <translation>Ihre Online-Galerien und deren QR-Codes funktionieren nicht mehr.</translation>
    </message>
    <message>
        <source>Aucune récupération n&apos;est possible, même en nous contactant.</source>
        <translation>Nichts kann wiederhergestellt werden, auch nicht über unseren Support.</translation>
    </message>
    <message>
        <source>Je comprends que cette suppression est définitive.</source>
        <translation>Ich verstehe, dass diese Löschung endgültig ist.</translation>
    </message>
    <message>
        <source>Supprimer définitivement mon compte</source>
        <translation>Mein Konto endgültig löschen</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Créer un compte</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Continue as Guest</source>
        <translation>Als Gast fortfahren</translation>
    </message>
    <message>
        <source>Retour à la connexion</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>REJOINDRE LUMORA</source>
        <translation>LUMORA BEITRETEN</translation>
    </message>
    <message>
        <source>Prénom *</source>
        <translation>Vorname *</translation>
    </message>
    <message>
        <source>Nom *</source>
        <translation>Nachname *</translation>
    </message>
    <message>
        <source>Email *</source>
        <translation>E-Mail *</translation>
    </message>
    <message>
        <source>Mot de passe *</source>
        <translation>Passwort *</translation>
    </message>
    <message>
        <source>Min. 10 caractères, avec majuscule, minuscule et chiffre.</source>
        <translation>Mind. 10 Zeichen, mit Groß- und Kleinbuchstaben und einer Ziffer.</translation>
    </message>
    <message>
        <source>Nom de l&apos;entreprise (facultatif)</source>
        <translation>Firmenname (optional)</translation>
    </message>
    <message>
        <source>Langue de communication *</source>
        <translation>Kommunikationssprache *</translation>
    </message>
    <message>
        <source>Les emails automatiques du compte, comme l&apos;email de bienvenue, vous sont envoyés dans cette langue.</source>
        <translation>Die automatischen E-Mails des Kontos, etwa die Willkommens-E-Mail, erhalten Sie in dieser Sprache.</translation>
    </message>
    <message>
        <source>Créer mon compte</source>
        <translation>Mein Konto erstellen</translation>
    </message>
    <message>
        <source>Déjà inscrit ? Se connecter</source>
        <translation>Bereits registriert? Anmelden</translation>
    </message>
    <message>
        <source>Email ou mot de passe incorrect, ou connexion internet requise pour la 1ère connexion.</source>
        <translation>E-Mail oder Passwort falsch, oder für die erste Anmeldung ist eine Internetverbindung nötig.</translation>
    </message>
    <message>
        <source>Email ou mot de passe incorrect.</source>
        <translation>E-Mail oder Passwort falsch.</translation>
    </message>
    <message>
        <source>Mode Hors-Ligne</source>
        <translation>Offline-Modus</translation>
    </message>
    <message>
        <source>Veuillez remplir tous les champs.</source>
        <translation>Bitte füllen Sie alle Felder aus.</translation>
    </message>
    <message>
        <source>Veuillez d&apos;abord saisir votre adresse email.</source>
        <translation>Bitte geben Sie zuerst Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Si cet email existe, un lien de réinitialisation a été envoyé.</source>
        <translation>Falls diese E-Mail existiert, wurde ein Link zum Zurücksetzen gesendet.</translation>
    </message>
    <message>
        <source>Erreur réseau lors de la demande.</source>
        <translation>Netzwerkfehler bei der Anfrage.</translation>
    </message>
    <message>
        <source>Veuillez remplir tous les champs obligatoires.</source>
        <translation>Bitte füllen Sie alle Pflichtfelder aus.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 10 caractères, avec une majuscule, une minuscule et un chiffre.</source>
        <translation>Das Passwort muss mindestens 10 Zeichen haben, mit einem Groß- und einem Kleinbuchstaben und einer Ziffer.</translation>
    </message>
    <message>
        <source>Veuillez accepter les CGU et la politique de confidentialité pour continuer.</source>
        <translation>Bitte akzeptieren Sie die AGB und die Datenschutzerklärung, um fortzufahren.</translation>
    </message>
    <message>
        <source>Erreur lors de la création du compte : %1</source>
        <translation>Fehler beim Erstellen des Kontos: %1</translation>
    </message>
    <message>
        <source>le serveur ne répond pas, vérifiez la connexion internet</source>
        <translation>der Server antwortet nicht, prüfen Sie die Internetverbindung</translation>
    </message>
    <message>
        <source>un compte existe déjà pour cette adresse e-mail</source>
        <translation>für diese E-Mail-Adresse besteht bereits ein Konto</translation>
    </message>
    <message>
        <source>adresse e-mail refusée par le serveur</source>
        <translation>E-Mail-Adresse vom Server abgelehnt</translation>
    </message>
    <message>
        <source>mot de passe jugé trop faible par le serveur</source>
        <translation>Passwort vom Server als zu schwach abgelehnt</translation>
    </message>
    <message>
        <source>le serveur n&apos;accepte pas de nouveaux comptes</source>
        <translation>der Server nimmt keine neuen Konten an</translation>
    </message>
    <message>
        <source>trop de demandes, réessayez dans quelques minutes</source>
        <translation>zu viele Anfragen, versuchen Sie es in einigen Minuten erneut</translation>
    </message>
    <message>
        <source>Compte créé ! Vérifiez votre email pour confirmer votre inscription, puis connectez-vous.</source>
        <translation>Konto erstellt! Bestätigen Sie Ihre Registrierung per E-Mail und melden Sie sich dann an.</translation>
    </message>
    <message>
        <source>Réponse illisible du serveur.</source>
        <translation>Unlesbare Antwort des Servers.</translation>
    </message>
    <message>
        <source>J&apos;accepte les &lt;a href=&quot;%1&quot;&gt;CGU&lt;/a&gt; et la &lt;a href=&quot;%2&quot;&gt;politique de confidentialité&lt;/a&gt; de Lumora.</source>
        <translation>Ich akzeptiere die &lt;a href=&quot;%1&quot;&gt;AGB&lt;/a&gt; und die &lt;a href=&quot;%2&quot;&gt;Datenschutzerklärung&lt;/a&gt; von Lumora.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier local ou fichier introuvable sur le disque.</source>
        <translation>Die lokale Datei kann nicht gelesen werden oder fehlt auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Tentative de reconnexion automatique...</source>
        <translation>Automatische Wiederverbindung...</translation>
    </message>
    <message>
        <source>Le fichier « %1 » dépasse 100 Mo et ne peut pas être envoyé.</source>
        <translation>Die Datei „%1“ ist größer als 100 MB und kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Connectez-vous à votre compte Lumora pour synchroniser vos événements.</source>
        <translation>Melden Sie sich bei Ihrem Lumora-Konto an, um Ihre Veranstaltungen zu synchronisieren.</translation>
    </message>
    <message>
        <source>L&apos;événement est introuvable dans le cloud.</source>
        <translation>Die Veranstaltung ist in der Cloud nicht zu finden.</translation>
    </message>
    <message>
        <source>Le bundle d&apos;événement est corrompu ou illisible.</source>
        <translation>Das Veranstaltungspaket ist beschädigt oder unlesbar.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier des fichiers importés.</source>
        <translation>Der Ordner für importierte Dateien kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Refroidissement &amp; Température</source>
        <translation>Kühlung &amp; Temperatur</translation>
    </message>
    <message>
        <source>Température interne :</source>
        <translation>Innentemperatur:</translation>
    </message>
    <message>
        <source>En attente...</source>
        <translation>Warten...</translation>
    </message>
    <message>
        <source>Contrôle Ventilateurs :</source>
        <translation>Lüftersteuerung:</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>MANUEL</source>
        <translation>MANUELL</translation>
    </message>
    <message>
        <source>Vitesse forcée :</source>
        <translation>Erzwungene Drehzahl:</translation>
    </message>
    <message>
        <source>Aucune liaison avec l&apos;Arduino : les ventilateurs ne peuvent pas être commandés.</source>
        <translation>Keine Verbindung zum Arduino: Die Lüfter können nicht gesteuert werden.</translation>
    </message>
    <message>
        <source>Actions Manuelles Avancées</source>
        <translation>Erweiterte manuelle Aktionen</translation>
    </message>
    <message>
        <source>Ouvrir Miroir</source>
        <translation>Spiegel öffnen</translation>
    </message>
    <message>
        <source>Forcer Refroid.</source>
        <translation>Kühlung erzwingen</translation>
    </message>
    <message>
        <source>Reconnect. Cam</source>
        <translation>Kamera neu verb.</translation>
    </message>
    <message>
        <source>Relancer LiveView</source>
        <translation>LiveView neu starten</translation>
    </message>
    <message>
        <source>Forcer Cloud</source>
        <translation>Cloud erzwingen</translation>
    </message>
    <message>
        <source>Dossier Photos</source>
        <translation>Fotoordner</translation>
    </message>
    <message>
        <source>Allumer APN</source>
        <translation>Kamera ein</translation>
    </message>
    <message>
        <source>Éteindre APN</source>
        <translation>Kamera aus</translation>
    </message>
    <message>
        <source>Reboot APN</source>
        <translation>Kamera neu starten</translation>
    </message>
    <message>
        <source>Zone sensible</source>
        <translation>Sensibler Bereich</translation>
    </message>
    <message>
        <source>Ces actions interrompent immédiatement la session en cours.</source>
        <translation>Diese Aktionen unterbrechen die laufende Sitzung sofort.</translation>
    </message>
    <message>
        <source>Relancer App</source>
        <translation>App neu starten</translation>
    </message>
    <message>
        <source>Redémarrer l&apos;ordinateur</source>
        <translation>Computer neu starten</translation>
    </message>
    <message>
        <source>Éteindre l&apos;ordinateur</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>L&apos;application va se fermer et relancer immédiatement -- toute capture en cours sera perdue.</source>
        <translation>Die App wird geschlossen und sofort neu gestartet -- jede laufende Aufnahme geht verloren.</translation>
    </message>
    <message>
        <source>L&apos;ordinateur va redémarrer immédiatement -- le kiosque sera hors service le temps du redémarrage.</source>
        <translation>Der Computer startet sofort neu -- der Kiosk ist während des Neustarts außer Betrieb.</translation>
    </message>
    <message>
        <source>L&apos;ordinateur va s&apos;éteindre immédiatement -- il faudra le rallumer manuellement.</source>
        <translation>Der Computer wird sofort ausgeschaltet -- er muss von Hand wieder eingeschaltet werden.</translation>
    </message>
    <message>
        <source>👁️ Commande d&apos;ouverture du miroir (Canon) envoyée.</source>
        <translation>👁️ Befehl zum Öffnen des Spiegels (Canon) gesendet.</translation>
    </message>
    <message>
        <source>❄️ Mode refroidissement de 5 minutes activé.</source>
        <translation>❄️ 5-minütiger Kühlmodus aktiviert.</translation>
    </message>
    <message>
        <source>❄️ Refroidissement de 5 minutes demandé : il démarrera à la fermeture du panneau admin.</source>
        <translation>❄️ 5-minütige Kühlung angefordert: Sie beginnt, wenn das Admin-Panel geschlossen wird.</translation>
    </message>
    <message>
        <source>⚠️ Le refroidissement n&apos;a pas pu démarrer : une pause se termine en ce moment.</source>
        <translation>⚠️ Die Kühlung konnte nicht starten: Eine Pause endet gerade.</translation>
    </message>
    <message>
        <source>🔄 Recherche d&apos;appareils lancée.</source>
        <translation>🔄 Gerätesuche gestartet.</translation>
    </message>
    <message>
        <source>📺 Relance du Live View en cours...</source>
        <translation>📺 Live View wird neu gestartet...</translation>
    </message>
    <message>
        <source>☁️ Synchronisation forcée.</source>
        <translation>☁️ Synchronisierung erzwungen.</translation>
    </message>
    <message>
        <source>⚠️ Le dossier n&apos;a pas pu être ouvert : %1</source>
        <translation>⚠️ Der Ordner konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>🟢 APN Allumé.</source>
        <translation>🟢 Kamera eingeschaltet.</translation>
    </message>
    <message>
        <source>⚫ APN Éteint.</source>
        <translation>⚫ Kamera ausgeschaltet.</translation>
    </message>
    <message>
        <source>🔄 Redémarrage APN lancé (3s).</source>
        <translation>🔄 Kamera-Neustart gestartet (3 s).</translation>
    </message>
    <message>
        <source>⚠️ Aucune liaison avec l&apos;Arduino : la commande n&apos;a pas été envoyée.</source>
        <translation>⚠️ Keine Verbindung zum Arduino: Der Befehl wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>⚠️ La nouvelle instance n&apos;a pas pu démarrer : l&apos;application continue.</source>
        <translation>⚠️ Die neue Instanz konnte nicht starten: Die App läuft weiter.</translation>
    </message>
    <message>
        <source>⚠️ Le système a refusé de redémarrer l&apos;ordinateur.</source>
        <translation>⚠️ Das System hat den Neustart des Computers verweigert.</translation>
    </message>
    <message>
        <source>⚠️ Le système a refusé d&apos;éteindre l&apos;ordinateur.</source>
        <translation>⚠️ Das System hat das Ausschalten des Computers verweigert.</translation>
    </message>
    <message>
        <source>Langue de l&apos;application</source>
        <translation>Sprache der App</translation>
    </message>
    <message>
        <source>S&apos;applique à l&apos;admin et aux écrans des invités, après redémarrage de l&apos;app</source>
        <translation>Gilt für Admin- und Gästebildschirme nach dem Neustart der App</translation>
    </message>
    <message>
        <source>Redémarrer l&apos;application ?</source>
        <translation>App neu starten?</translation>
    </message>
    <message>
        <source>La nouvelle langue s&apos;applique au redémarrage. Toute capture en cours sera perdue.</source>
        <translation>Die neue Sprache gilt nach dem Neustart. Eine laufende Aufnahme geht verloren.</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>LUMORA ADMIN</source>
        <translation>LUMORA ADMIN</translation>
    </message>
    <message>
        <source>Développer le menu</source>
        <translation>Menü ausklappen</translation>
    </message>
    <message>
        <source>Réduire le menu</source>
        <translation>Menü einklappen</translation>
    </message>
    <message>
        <source>Changer d&apos;événement</source>
        <translation>Event wechseln</translation>
    </message>
    <message>
        <source>Fermer l&apos;Admin</source>
        <translation>Admin schließen</translation>
    </message>
    <message>
        <source>Fermer et retourner au Photobooth</source>
        <translation>Schließen und zur Fotobox zurück</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Tableau de Bord Système</source>
        <translation>System-Dashboard</translation>
    </message>
    <message>
        <source>Événement Actif</source>
        <translation>Aktives Event</translation>
    </message>
    <message>
        <source>Appareil Photo</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Contrôleur Matériel</source>
        <translation>Hardware-Controller</translation>
    </message>
    <message>
        <source>Webcam &amp; Live View</source>
        <translation>Webcam &amp; Live-Ansicht</translation>
    </message>
    <message>
        <source>Imprimantes</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Moniteur Externe</source>
        <translation>Externer Monitor</translation>
    </message>
    <message>
        <source>Écran d&apos;Accueil</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>Écran de Veille</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>Modèles d&apos;Impression</source>
        <translation>Druckvorlagen</translation>
    </message>
    <message>
        <source>Boutons &amp; Capture</source>
        <translation>Tasten &amp; Aufnahme</translation>
    </message>
    <message>
        <source>Options de Partage</source>
        <translation>Teilen-Optionen</translation>
    </message>
    <message>
        <source>Cloud &amp; QR Code</source>
        <translation>Cloud &amp; QR-Code</translation>
    </message>
    <message>
        <source>Récolte de Données (B2B)</source>
        <translation>Datenerfassung (B2B)</translation>
    </message>
    <message>
        <source>Tableau de Bord &amp; Santé</source>
        <translation>Dashboard &amp; Zustand</translation>
    </message>
    <message>
        <source>Monitoring à Distance</source>
        <translation>Fernüberwachung</translation>
    </message>
    <message>
        <source>Synchronisation des événements</source>
        <translation>Event-Synchronisierung</translation>
    </message>
    <message>
        <source>Mon Compte &amp; Abonnement</source>
        <translation>Mein Konto &amp; Abo</translation>
    </message>
    <message>
        <source>📅 CONFIGURATION</source>
        <translation>📅 KONFIGURATION</translation>
    </message>
    <message>
        <source>📸 MATÉRIEL &amp; CAPTURE</source>
        <translation>📸 HARDWARE &amp; AUFNAHME</translation>
    </message>
    <message>
        <source>🎨 INTERFACE &amp; DESIGN</source>
        <translation>🎨 OBERFLÄCHE &amp; DESIGN</translation>
    </message>
    <message>
        <source>🚀 EXPÉRIENCE INVITÉ</source>
        <translation>🚀 GÄSTEERLEBNIS</translation>
    </message>
    <message>
        <source>⚙️ SUPERVISION</source>
        <translation>⚙️ ÜBERWACHUNG</translation>
    </message>
    <message>
        <source>👤 MON COMPTE</source>
        <translation>👤 MEIN KONTO</translation>
    </message>
    <message>
        <source>Illimité</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>tirages max</source>
        <translation>Drucke max.</translation>
    </message>
    <message>
        <source>aucune limite appliquée</source>
        <translation>keine Begrenzung</translation>
    </message>
    <message>
        <source>Réglages avancés</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Canon DSLR (Haute Résolution) - Recommandé</source>
        <translation>Canon DSLR (hohe Auflösung) - empfohlen</translation>
    </message>
    <message>
        <source>Sony Alpha / FX (Haute Résolution)</source>
        <translation>Sony Alpha / FX (hohe Auflösung)</translation>
    </message>
    <message>
        <source>Webcam (intégrée, USB, Elgato, etc.)</source>
        <translation>Webcam (eingebaut, USB, Elgato usw.)</translation>
    </message>
    <message>
        <source>Appareil Canon détecté (PTP USB)</source>
        <translation>Canon-Kamera erkannt (PTP USB)</translation>
    </message>
    <message>
        <source>Aucun Canon détecté</source>
        <translation>Keine Canon erkannt</translation>
    </message>
    <message>
        <source>Sony Alpha connecté</source>
        <translation>Sony Alpha verbunden</translation>
    </message>
    <message>
        <source>Aucun Sony détecté</source>
        <translation>Keine Sony erkannt</translation>
    </message>
    <message>
        <source>Connecter l&apos;IP</source>
        <translation>IP verbinden</translation>
    </message>
    <message>
        <source>Scanner le réseau</source>
        <translation>Netzwerk durchsuchen</translation>
    </message>
    <message>
        <source>Aucune webcam détectée</source>
        <translation>Keine Webcam erkannt</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Vitesse (Shutter)</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>Ouverture (Focal)</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Balance des Blancs</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Canon Prêt</source>
        <translation>Canon bereit</translation>
    </message>
    <message>
        <source>Aucun Canon</source>
        <translation>Keine Canon</translation>
    </message>
    <message>
        <source>Sony Prêt</source>
        <translation>Sony bereit</translation>
    </message>
    <message>
        <source>Aucun Sony</source>
        <translation>Keine Sony</translation>
    </message>
    <message>
        <source>Webcam Active</source>
        <translation>Webcam aktiv</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Taille : %1 x %2 pixels</source>
        <translation>Größe: %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>Adresse IP invalide : saisissez quatre nombres de 0 à 255 séparés par des points.</source>
        <translation>Ungültige IP-Adresse: vier Zahlen von 0 bis 255, durch Punkte getrennt, eingeben.</translation>
    </message>
    <message>
        <source>Aucun port détecté</source>
        <translation>Kein Port erkannt</translation>
    </message>
    <message>
        <source>Angle 1: </source>
        <translation>Winkel 1: </translation>
    </message>
    <message>
        <source>Angle 2: </source>
        <translation>Winkel 2: </translation>
    </message>
    <message>
        <source>Angle: </source>
        <translation>Winkel: </translation>
    </message>
    <message>
        <source>Aucune caméra détectée</source>
        <translation>Keine Kamera erkannt</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Le fichier choisi est introuvable.</source>
        <translation>Die gewählte Datei ist nicht auffindbar.</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est ni une image ni une vidéo.</source>
        <translation>Diese Datei ist weder ein Bild noch ein Video.</translation>
    </message>
    <message>
        <source>La copie du fichier a échoué.</source>
        <translation>Das Kopieren der Datei ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Routage de la Capture</source>
        <translation>Aufnahme-Routing</translation>
    </message>
    <message>
        <source>Quelle caméra utiliser pour les modes Photo et GIF ?</source>
        <translation>Welche Kamera sollen die Foto- und GIF-Modi verwenden?</translation>
    </message>
    <message>
        <source>Sélectionnez l&apos;appareil Canon :</source>
        <translation>Canon-Kamera auswählen:</translation>
    </message>
    <message>
        <source>Sélectionnez l&apos;appareil Sony :</source>
        <translation>Sony-Kamera auswählen:</translation>
    </message>
    <message>
        <source>Utiliser une IP fixe (Réseau Wi-Fi)</source>
        <translation>Feste IP verwenden (WLAN)</translation>
    </message>
    <message>
        <source>Adresse IP :</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Si le scan automatique ne trouve rien, vérifiez que le pare-feu de l&apos;ordinateur (nftables, ufw ou firewalld) laisse passer le réseau local.</source>
        <translation>Findet die automatische Suche nichts, prüfen Sie, ob die Firewall des Computers (nftables, ufw oder firewalld) das lokale Netz durchlässt.</translation>
    </message>
    <message>
        <source>Sélectionnez la Webcam à utiliser :</source>
        <translation>Zu verwendende Webcam auswählen:</translation>
    </message>
    <message>
        <source>Réglages Appareil Photo (Mode M)</source>
        <translation>Kameraeinstellungen (M-Modus)</translation>
    </message>
    <message>
        <source>Optionnel -- l&apos;appareil fonctionne aussi très bien en automatique</source>
        <translation>Optional -- die Kamera arbeitet auch automatisch sehr gut</translation>
    </message>
    <message>
        <source>Réglages manuels (ISO, vitesse, ouverture...)</source>
        <translation>Manuelle Einstellungen (ISO, Verschluss, Blende...)</translation>
    </message>
    <message>
        <source>Connectez l&apos;appareil photo Canon pour modifier les réglages.</source>
        <translation>Canon-Kamera anschließen, um die Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>Test de Capture</source>
        <translation>Aufnahmetest</translation>
    </message>
    <message>
        <source>Capture en cours...</source>
        <translation>Aufnahme läuft...</translation>
    </message>
    <message>
        <source>Prendre une photo de test</source>
        <translation>Testfoto aufnehmen</translation>
    </message>
    <message>
        <source>Dernière photo capturée :</source>
        <translation>Zuletzt aufgenommenes Foto:</translation>
    </message>
    <message>
        <source>Contrôleur Matériel (Arduino)</source>
        <translation>Hardware-Controller (Arduino)</translation>
    </message>
    <message>
        <source>Activer la connexion Arduino</source>
        <translation>Arduino-Verbindung aktivieren</translation>
    </message>
    <message>
        <source>Permet le contrôle de l&apos;alimentation, des ventilateurs et des LED externes.</source>
        <translation>Steuert Stromversorgung, Lüfter und externe LEDs.</translation>
    </message>
    <message>
        <source>Device USB :</source>
        <translation>USB-Gerät:</translation>
    </message>
    <message>
        <source>Connecter</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Calibration du Servomoteur</source>
        <translation>Servo-Kalibrierung</translation>
    </message>
    <message>
        <source>Réglage initial uniquement -- inutile au quotidien</source>
        <translation>Nur bei der Ersteinrichtung -- im Alltag unnötig</translation>
    </message>
    <message>
        <source>Ajuster les angles du moteur</source>
        <translation>Motorwinkel anpassen</translation>
    </message>
    <message>
        <source>Ajustez les angles du moteur en temps réel. Le moteur reste endormi au démarrage et attend vos ordres.</source>
        <translation>Motorwinkel live anpassen. Der Motor ruht beim Start und wartet auf Befehle.</translation>
    </message>
    <message>
        <source>Position OFF (2 temps)</source>
        <translation>Position AUS (2 Schritte)</translation>
    </message>
    <message>
        <source>Position ON (3 temps)</source>
        <translation>Position EIN (3 Schritte)</translation>
    </message>
    <message>
        <source>Position VIDEO (1 temps)</source>
        <translation>Position VIDEO (1 Schritt)</translation>
    </message>
    <message>
        <source>Tester OFF</source>
        <translation>AUS testen</translation>
    </message>
    <message>
        <source>Tester ON</source>
        <translation>EIN testen</translation>
    </message>
    <message>
        <source>Tester VIDÉO</source>
        <translation>VIDEO testen</translation>
    </message>
    <message>
        <source>Refroidissement Capteur</source>
        <translation>Sensorkühlung</translation>
    </message>
    <message>
        <source>Activer les pauses automatiques (Anti-surchauffe)</source>
        <translation>Automatische Pausen aktivieren (Überhitzungsschutz)</translation>
    </message>
    <message>
        <source>Bloque l&apos;écran pour laisser le capteur refroidir lors des longs événements.</source>
        <translation>Sperrt den Bildschirm, damit der Sensor bei langen Events abkühlen kann.</translation>
    </message>
    <message>
        <source>Méthode de refroidissement :</source>
        <translation>Kühlmethode:</translation>
    </message>
    <message>
        <source>Miroir Canon Uniquement</source>
        <translation>Nur Canon-Spiegel</translation>
    </message>
    <message>
        <source>Miroir + Arduino (Alim &amp; Ventilos)</source>
        <translation>Spiegel + Arduino (Strom &amp; Lüfter)</translation>
    </message>
    <message>
        <source>⚠️ Attention : Activez la connexion Arduino dans l&apos;onglet Contrôleur Matériel pour utiliser ce mode.</source>
        <translation>⚠️ Achtung: Für diesen Modus die Arduino-Verbindung im Tab Hardware-Controller aktivieren.</translation>
    </message>
    <message>
        <source>Intervalles réguliers</source>
        <translation>Regelmäßige Intervalle</translation>
    </message>
    <message>
        <source>Heures fixes</source>
        <translation>Feste Uhrzeiten</translation>
    </message>
    <message>
        <source>Fréquence :</source>
        <translation>Häufigkeit:</translation>
    </message>
    <message>
        <source>Durée :</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Pauses programmées :</source>
        <translation>Geplante Pausen:</translation>
    </message>
    <message>
        <source>À</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>pendant</source>
        <translation>für</translation>
    </message>
    <message>
        <source>Ajouter une pause horaire</source>
        <translation>Pause zu fester Uhrzeit hinzufügen</translation>
    </message>
    <message>
        <source>Live View Canon EVF</source>
        <translation>Canon-EVF-Liveansicht</translation>
    </message>
    <message>
        <source>Utiliser le capteur Canon directement (sans carte d&apos;acquisition Elgato)</source>
        <translation>Canon-Sensor direkt verwenden (ohne Elgato-Capture-Karte)</translation>
    </message>
    <message>
        <source>Active le flux JPEG via USB depuis le capteur de l&apos;appareil (EVF). Lorsqu&apos;actif, l&apos;entrée HDMI/Elgato n&apos;est plus utilisée. L&apos;appareil doit être en mode Live View.</source>
        <translation>Aktiviert den JPEG-Stream über USB vom Kamerasensor (EVF). Solange aktiv, wird der HDMI/Elgato-Eingang nicht genutzt. Die Kamera muss im Live-View-Modus sein.</translation>
    </message>
    <message>
        <source>EVF actif — flux en cours</source>
        <translation>EVF aktiv — Stream läuft</translation>
    </message>
    <message>
        <source>EVF configuré — en attente de connexion caméra</source>
        <translation>EVF eingerichtet — wartet auf die Kamera</translation>
    </message>
    <message>
        <source>Source Vidéo</source>
        <translation>Videoquelle</translation>
    </message>
    <message>
        <source>Périphérique de capture</source>
        <translation>Aufnahmegerät</translation>
    </message>
    <message>
        <source>Le Live View Elgato/Webcam est désactivé — l&apos;aperçu ci-dessous affiche le flux Canon EVF.</source>
        <translation>Die Elgato/Webcam-Liveansicht ist aus — die Vorschau unten zeigt den Canon-EVF-Stream.</translation>
    </message>
    <message>
        <source>Activer le Preview</source>
        <translation>Vorschau starten</translation>
    </message>
    <message>
        <source>Désactiver</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Aucun signal</source>
        <translation>Kein Signal</translation>
    </message>
    <message>
        <source>Zoom de l&apos;image (Correction bandes noires)</source>
        <translation>Bildzoom (entfernt schwarze Balken)</translation>
    </message>
    <message>
        <source>Orientation &amp; Affichage</source>
        <translation>Ausrichtung &amp; Anzeige</translation>
    </message>
    <message>
        <source>Rotation du Live View (Mode Portrait)</source>
        <translation>Liveansicht drehen (Hochformat)</translation>
    </message>
    <message>
        <source>Inverser la caméra (Si tête en bas)</source>
        <translation>Kamera umdrehen (falls kopfüber)</translation>
    </message>
    <message>
        <source>Inverser l&apos;effet Miroir (Flop Horizontal)</source>
        <translation>Spiegeleffekt umkehren (horizontal spiegeln)</translation>
    </message>
    <message>
        <source>Corrige la perception miroir perturbante de certains reflex (Canon/Sony).</source>
        <translation>Korrigiert das irritierende Spiegelbild mancher Spiegelreflexkameras (Canon/Sony).</translation>
    </message>
    <message>
        <source>Remplir tout l&apos;écran (Couper les bords)</source>
        <translation>Ganzen Bildschirm füllen (Ränder abschneiden)</translation>
    </message>
    <message>
        <source>Choisir une image ou une vidéo</source>
        <translation>Bild oder Video wählen</translation>
    </message>
    <message>
        <source>Images et vidéos</source>
        <translation>Bilder und Videos</translation>
    </message>
    <message>
        <source>Activation &amp; Écran</source>
        <translation>Aktivierung &amp; Bildschirm</translation>
    </message>
    <message>
        <source>Activer le Diaporama Externe</source>
        <translation>Externe Diashow aktivieren</translation>
    </message>
    <message>
        <source>Sélection de l&apos;écran cible :</source>
        <translation>Zielbildschirm:</translation>
    </message>
    <message>
        <source>Format Portrait (Écran tourné à 90°)</source>
        <translation>Hochformat (Bildschirm um 90° gedreht)</translation>
    </message>
    <message>
        <source>Défilement des médias :</source>
        <translation>Medienwechsel:</translation>
    </message>
    <message>
        <source>Insertion d&apos;une Image/Pub</source>
        <translation>Bild/Werbung einfügen</translation>
    </message>
    <message>
        <source>Affiche un média personnalisé (ex: promo, annonce) dans la boucle du diaporama.</source>
        <translation>Zeigt ein eigenes Medium (z. B. Werbung, Ankündigung) in der Diashow-Schleife.</translation>
    </message>
    <message>
        <source>Importer l&apos;image/vidéo</source>
        <translation>Bild/Video importieren</translation>
    </message>
    <message>
        <source>✅ Actif</source>
        <translation>✅ Aktiv</translation>
    </message>
    <message>
        <source>Apparaît toutes les :</source>
        <translation>Erscheint alle:</translation>
    </message>
    <message>
        <source>Branding (Overlay Périodique)</source>
        <translation>Branding (periodische Einblendung)</translation>
    </message>
    <message>
        <source>Ajoutez un logo ou une vidéo (PNG/MP4 transparent) qui apparaîtra en superposition toutes les X secondes.</source>
        <translation>Logo oder Video (transparentes PNG/MP4) hinzufügen, das alle X Sekunden eingeblendet wird.</translation>
    </message>
    <message>
        <source>Importer le branding</source>
        <translation>Branding importieren</translation>
    </message>
    <message>
        <source>Fréquence d&apos;apparition :</source>
        <translation>Einblendung alle:</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Statut de Synchronisation</source>
        <translation>Synchronisierungsstatus</translation>
    </message>
    <message>
        <source>État réseau</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Attente</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Bloqués</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>Cloud (Event)</source>
        <translation>Cloud (Event)</translation>
    </message>
    <message>
        <source>Forcer la synchronisation</source>
        <translation>Synchronisierung erzwingen</translation>
    </message>
    <message>
        <source>Cliquez ici si la connexion vient de revenir.</source>
        <translation>Hier tippen, wenn die Verbindung gerade zurück ist.</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Détail de la file d&apos;attente (%1)</source>
        <translation>Warteschlange im Detail (%1)</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Bloqué</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>En cours (%1/3)</source>
        <translation>Läuft (%1/3)</translation>
    </message>
    <message>
        <source>Réessayer tous les fichiers bloqués</source>
        <translation>Alle blockierten Dateien erneut versuchen</translation>
    </message>
    <message>
        <source>Comment fonctionne la synchronisation ?</source>
        <translation>Wie funktioniert die Synchronisierung?</translation>
    </message>
    <message>
        <source>Lié à votre compte Lumora</source>
        <translation>Mit Ihrem Lumora-Konto verbunden</translation>
    </message>
    <message>
        <source>Vos événements et leurs fichiers sont stockés sur les serveurs Lumora. Aucun autre compte n&apos;est nécessaire.</source>
        <translation>Ihre Events und deren Dateien werden auf den Lumora-Servern gespeichert. Kein weiteres Konto nötig.</translation>
    </message>
    <message>
        <source>Même compte sur les deux ordinateurs</source>
        <translation>Dasselbe Konto auf beiden Rechnern</translation>
    </message>
    <message>
        <source>Préparez l&apos;événement au bureau et envoyez-le. Sur le photobooth, connectez-vous au même compte puis cliquez sur « Importer ».</source>
        <translation>Bereiten Sie das Event im Büro vor und senden Sie es. Melden Sie sich an der Fotobox mit demselben Konto an und tippen Sie auf „Importieren“.</translation>
    </message>
    <message>
        <source>Non-destructif par défaut</source>
        <translation>Standardmäßig nicht zerstörend</translation>
    </message>
    <message>
        <source>L&apos;import ne remplace jamais un événement existant sans votre confirmation. Si un événement avec le même ID existe déjà en local, une alerte vous propose de remplacer ou d&apos;importer comme copie distincte.</source>
        <translation>Ein Import ersetzt nie ein vorhandenes Event ohne Ihre Bestätigung. Gibt es lokal schon ein Event mit derselben ID, bietet ein Hinweis an, es zu ersetzen oder als eigene Kopie zu importieren.</translation>
    </message>
    <message>
        <source>Compte &amp; Stockage</source>
        <translation>Konto &amp; Speicher</translation>
    </message>
    <message>
        <source>Connecté à votre compte Lumora</source>
        <translation>Mit Ihrem Lumora-Konto verbunden</translation>
    </message>
    <message>
        <source>Vérifier</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Stockage des événements</source>
        <translation>Event-Speicher</translation>
    </message>
    <message>
        <source>Envoyer vers le cloud</source>
        <translation>In die Cloud senden</translation>
    </message>
    <message>
        <source>Publiez vos configurations pour les récupérer sur un autre ordinateur (ex : préparer un événement au bureau, puis le récupérer sur le photobooth).</source>
        <translation>Veröffentlichen Sie Ihre Einstellungen, um sie auf einem anderen Rechner abzurufen (z. B. ein Event im Büro vorbereiten und an der Fotobox holen).</translation>
    </message>
    <message>
        <source>Synchronisation en cours…</source>
        <translation>Synchronisierung läuft…</translation>
    </message>
    <message>
        <source>Disponibles dans le cloud</source>
        <translation>In der Cloud verfügbar</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Aucun événement n&apos;a encore été envoyé depuis cet appareil ou un autre ordinateur.</source>
        <translation>Von diesem Gerät oder einem anderen Rechner wurde noch kein Event gesendet.</translation>
    </message>
    <message>
        <source>Déjà local</source>
        <translation>Schon lokal</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Confirmer le remplacement</source>
        <translation>Ersetzen bestätigen</translation>
    </message>
    <message>
        <source>Remplacer l&apos;existant</source>
        <translation>Vorhandenes ersetzen</translation>
    </message>
    <message>
        <source>Importer comme copie</source>
        <translation>Als Kopie importieren</translation>
    </message>
    <message>
        <source>Événement actif :</source>
        <translation>Aktives Event:</translation>
    </message>
    <message>
        <source>Lancement automatique au démarrage de l&apos;app</source>
        <translation>Beim App-Start automatisch öffnen</translation>
    </message>
    <message>
        <source>En cas de crash ou redémarrage de l&apos;ordinateur, l&apos;application s&apos;ouvrira directement sur cet événement sans passer par l&apos;écran de sélection.</source>
        <translation>Nach einem Absturz oder Neustart des Rechners öffnet die App direkt dieses Event, ohne Auswahlbildschirm.</translation>
    </message>
    <message>
        <source>Paramètres de l&apos;événement</source>
        <translation>Event-Einstellungen</translation>
    </message>
    <message>
        <source>Nom de l&apos;événement :</source>
        <translation>Event-Name:</translation>
    </message>
    <message>
        <source>Ex: Mariage de Julie &amp; Thomas</source>
        <translation>z. B. Hochzeit von Julie &amp; Thomas</translation>
    </message>
    <message>
        <source>Date de l&apos;événement :</source>
        <translation>Event-Datum:</translation>
    </message>
    <message>
        <source>Dossier de sauvegarde local :</source>
        <translation>Lokaler Speicherordner:</translation>
    </message>
    <message>
        <source>Synchronisation Cloud (Galerie Web)</source>
        <translation>Cloud-Synchronisierung (Web-Galerie)</translation>
    </message>
    <message>
        <source>Les photos seront automatiquement liées à cet événement sur le serveur.</source>
        <translation>Fotos werden auf dem Server automatisch mit diesem Event verknüpft.</translation>
    </message>
    <message>
        <source>Hors ligne</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>En synchro</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>En ligne</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Aucun bundle synchronisé pour l&apos;instant.</source>
        <translation>Noch kein Bundle synchronisiert.</translation>
    </message>
    <message>
        <source>%1 bundles</source>
        <translation>%1 Bundles</translation>
    </message>
    <message>
        <source>%1 fichiers média inclus</source>
        <translation>%1 Mediendateien enthalten</translation>
    </message>
    <message>
        <source>%1 sur %2 de l&apos;espace de votre compte utilisés</source>
        <translation>%1 von %2 Ihres Kontospeichers belegt</translation>
    </message>
    <message>
        <source>%1 événements dans le cloud</source>
        <translation>%1 Events in der Cloud</translation>
    </message>
    <message>
        <source>Modifié le %1</source>
        <translation>Geändert am %1</translation>
    </message>
    <message>
        <source>Événement du %1</source>
        <translation>Event am %1</translation>
    </message>
    <message>
        <source>%1 assets inclus</source>
        <translation>%1 Assets enthalten</translation>
    </message>
    <message>
        <source>Config uniquement</source>
        <translation>Nur Einstellungen</translation>
    </message>
    <message>
        <source>Tout (%1 événements)</source>
        <translation>Alle (%1 Events)</translation>
    </message>
    <message>
        <source>L&apos;événement %1 existe déjà localement. Remplacer écrase la version locale sans retour possible.</source>
        <translation>Das Event %1 existiert bereits lokal. Ersetzen überschreibt die lokale Version endgültig.</translation>
    </message>
    <message>
        <source>%1 envoyé vers le cloud ✓</source>
        <translation>%1 in die Cloud gesendet ✓</translation>
    </message>
    <message>
        <source>%1 événements envoyés vers le cloud ✓</source>
        <translation>%1 Events in die Cloud gesendet ✓</translation>
    </message>
    <message>
        <source>%1 importé avec succès.</source>
        <translation>%1 importiert.</translation>
    </message>
    <message>
        <source>%1 remplacé avec succès.</source>
        <translation>%1 ersetzt.</translation>
    </message>
    <message>
        <source>%1 (copie)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>%1 importé comme nouvelle copie.</source>
        <translation>%1 als neue Kopie importiert.</translation>
    </message>
    <message>
        <source>%1 supprimé du cloud.</source>
        <translation>%1 aus der Cloud gelöscht.</translation>
    </message>
    <message>
        <source>Le dossier « %1 » existe déjà.</source>
        <translation>Der Ordner „%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>Le dossier « %1 » n&apos;a pas pu être déplacé.</source>
        <translation>Der Ordner „%1“ konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <source>Le nom et la date de l&apos;événement restent inchangés.</source>
        <translation>Name und Datum des Events bleiben unverändert.</translation>
    </message>
    <message>
        <source>Boutons de l&apos;écran d&apos;accueil</source>
        <translation>Schaltflächen des Startbildschirms</translation>
    </message>
    <message>
        <source>Choisissez les activités proposées à vos invités</source>
        <translation>Wählen Sie die Aktivitäten für Ihre Gäste</translation>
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
        <source>Paramètres de la Galerie</source>
        <translation>Galerie-Einstellungen</translation>
    </message>
    <message>
        <source>Activer les Miniatures Animées</source>
        <translation>Animierte Vorschaubilder aktivieren</translation>
    </message>
    <message>
        <source>Désactivez cette option sur un ordinateur ancien ou peu puissant pour garantir une fluidité parfaite de la grille.</source>
        <translation>Schalten Sie dies auf einem älteren oder schwächeren Computer aus, damit das Raster flüssig bleibt.</translation>
    </message>
    <message>
        <source>Paramètres de la Photo</source>
        <translation>Foto-Einstellungen</translation>
    </message>
    <message>
        <source>Activer le flash d&apos;écran</source>
        <translation>Bildschirmblitz aktivieren</translation>
    </message>
    <message>
        <source>Avant 1ère photo</source>
        <translation>Vor dem ersten Foto</translation>
    </message>
    <message>
        <source>Entre les photos</source>
        <translation>Zwischen den Fotos</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Filtres &amp; Effets</source>
        <translation>Filter &amp; Effekte</translation>
    </message>
    <message>
        <source>Live View en Noir &amp; Blanc</source>
        <translation>Live-Ansicht in Schwarzweiß</translation>
    </message>
    <message>
        <source>Forcer TOUTES les captures en Noir &amp; Blanc</source>
        <translation>ALLE Aufnahmen in Schwarzweiß erzwingen</translation>
    </message>
    <message>
        <source>Choix de filtres par l&apos;invité</source>
        <translation>Filterwahl durch den Gast</translation>
    </message>
    <message>
        <source>Indisponible : Le mode Glamour (Noir &amp; Blanc forcé) est activé.</source>
        <translation>Nicht verfügbar: Der Glamour-Modus (erzwungenes Schwarzweiß) ist aktiv.</translation>
    </message>
    <message>
        <source>Les filtres interactifs se choisissent AVANT pour les animations et APRÈS pour la Photo simple.</source>
        <translation>Interaktive Filter werden bei Animationen VORHER und beim einfachen Foto NACHHER gewählt.</translation>
    </message>
    <message>
        <source>Dock de l&apos;écran résultat</source>
        <translation>Dock des Ergebnisbildschirms</translation>
    </message>
    <message>
        <source>Mode portrait (dock resserré)</source>
        <translation>Hochformat-Modus (schmales Dock)</translation>
    </message>
    <message>
        <source>En mode portrait, les boutons « Nouvelle photo » et « Terminer » s&apos;affichent au-dessus du dock en pleine largeur, et l&apos;espacement entre les icônes est réduit.</source>
        <translation>Im Hochformat erscheinen die Schaltflächen „Neues Foto“ und „Fertig“ in voller Breite über dem Dock, und die Symbole rücken enger zusammen.</translation>
    </message>
    <message>
        <source>Taille des boutons du dock</source>
        <translation>Größe der Dock-Schaltflächen</translation>
    </message>
    <message>
        <source>Valeur recommandée : 117 px.</source>
        <translation>Empfohlener Wert: 117 px.</translation>
    </message>
    <message>
        <source>Clavier virtuel</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Compte à rebours</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Paramètres du GIF</source>
        <translation>GIF-Einstellungen</translation>
    </message>
    <message>
        <source>Format du GIF</source>
        <translation>GIF-Format</translation>
    </message>
    <message>
        <source>Portrait Vertical</source>
        <translation>Hochformat (vertikal)</translation>
    </message>
    <message>
        <source>Paysage Horizontal</source>
        <translation>Querformat (horizontal)</translation>
    </message>
    <message>
        <source>Vitesse (Délai)</source>
        <translation>Geschwindigkeit (Verzögerung)</translation>
    </message>
    <message>
        <source>Durée de capture</source>
        <translation>Aufnahmedauer</translation>
    </message>
    <message>
        <source>Durée d&apos;enregistrement</source>
        <translation>Aufnahmelänge</translation>
    </message>
    <message>
        <source>Source Audio (Micro)</source>
        <translation>Audioquelle (Mikrofon)</translation>
    </message>
    <message>
        <source>Aucun (Muet)</source>
        <translation>Keine (stumm)</translation>
    </message>
    <message>
        <source>Niveau du micro :</source>
        <translation>Mikrofonpegel:</translation>
    </message>
    <message>
        <source>Options de Partage (Écran Résultat)</source>
        <translation>Teilen-Optionen (Ergebnisbildschirm)</translation>
    </message>
    <message>
        <source>Bouton Imprimer (Si manuel)</source>
        <translation>Drucken-Schaltfläche (falls manuell)</translation>
    </message>
    <message>
        <source>Bouton QR Code (Galerie Cloud)</source>
        <translation>QR-Code-Schaltfläche (Cloud-Galerie)</translation>
    </message>
    <message>
        <source>Permet aux invités de récupérer leur photo via leur smartphone sans internet.</source>
        <translation>Gäste holen ihr Foto ohne Internet auf ihr Smartphone.</translation>
    </message>
    <message>
        <source>Partage Automatique Instagram</source>
        <translation>Automatisches Teilen auf Instagram</translation>
    </message>
    <message>
        <source>Activer le bouton de partage Instagram</source>
        <translation>Instagram-Teilen-Schaltfläche aktivieren</translation>
    </message>
    <message>
        <source>Configurer le compte Instagram</source>
        <translation>Instagram-Konto einrichten</translation>
    </message>
    <message>
        <source>1. Identifiants API</source>
        <translation>1. API-Zugangsdaten</translation>
    </message>
    <message>
        <source>Renseignez l&apos;Account ID et le Token d&apos;accès de la page Facebook liée.</source>
        <translation>Geben Sie die Account-ID und das Zugriffstoken der verknüpften Facebook-Seite ein.</translation>
    </message>
    <message>
        <source>L&apos;Account ID ne contient que des chiffres.</source>
        <translation>Die Account-ID besteht nur aus Ziffern.</translation>
    </message>
    <message>
        <source>Token enregistré (saisir pour remplacer)</source>
        <translation>Token gespeichert (zum Ersetzen eingeben)</translation>
    </message>
    <message>
        <source>✅ Un token est enregistré dans le trousseau.</source>
        <translation>✅ Ein Token ist im Schlüsselbund gespeichert.</translation>
    </message>
    <message>
        <source>Aucun token enregistré.</source>
        <translation>Kein Token gespeichert.</translation>
    </message>
    <message>
        <source>Nom du compte affiché aux invités (ex: @Mariage) :</source>
        <translation>Kontoname für die Gäste (z. B. @Hochzeit):</translation>
    </message>
    <message>
        <source>2. Type de publication</source>
        <translation>2. Art der Veröffentlichung</translation>
    </message>
    <message>
        <source>Story Instagram</source>
        <translation>Instagram-Story</translation>
    </message>
    <message>
        <source>Post sur le Feed</source>
        <translation>Beitrag im Feed</translation>
    </message>
    <message>
        <source>3. Calque Superposé (Overlay)</source>
        <translation>3. Überlagerungsebene (Overlay)</translation>
    </message>
    <message>
        <source>Importez un fichier PNG transparent qui sera fusionné avec l&apos;image.</source>
        <translation>Importieren Sie eine transparente PNG-Datei, die mit dem Bild zusammengeführt wird.</translation>
    </message>
    <message>
        <source>Importer un PNG</source>
        <translation>PNG importieren</translation>
    </message>
    <message>
        <source>Aucun calque sélectionné</source>
        <translation>Keine Ebene ausgewählt</translation>
    </message>
    <message>
        <source>Activation &amp; Données à récolter</source>
        <translation>Aktivierung &amp; zu erfassende Daten</translation>
    </message>
    <message>
        <source>Activer le blocage d&apos;écran avec QR Code (Mode B2B)</source>
        <translation>Bildschirm mit QR-Code sperren (B2B-Modus)</translation>
    </message>
    <message>
        <source>Champs obligatoires pour l&apos;invité :</source>
        <translation>Pflichtfelder für den Gast:</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Textes sur la borne</source>
        <translation>Texte an der Fotobox</translation>
    </message>
    <message>
        <source>Titre principal</source>
        <translation>Haupttitel</translation>
    </message>
    <message>
        <source>Ex: Prêt à sourire ?</source>
        <translation>Z. B. Bereit zum Lächeln?</translation>
    </message>
    <message>
        <source>Sous-titre (Instructions)</source>
        <translation>Untertitel (Anleitung)</translation>
    </message>
    <message>
        <source>Ex: Scannez ce QR Code...</source>
        <translation>Z. B. Scannen Sie diesen QR-Code...</translation>
    </message>
    <message>
        <source>Page Web (Smartphone de l&apos;invité)</source>
        <translation>Webseite (Smartphone des Gastes)</translation>
    </message>
    <message>
        <source>Logo du locataire / Organisateur (S&apos;affiche en haut du formulaire)</source>
        <translation>Logo des Mieters / Veranstalters (oben im Formular)</translation>
    </message>
    <message>
        <source>Importer un logo</source>
        <translation>Logo importieren</translation>
    </message>
    <message>
        <source>Aucun logo</source>
        <translation>Kein Logo</translation>
    </message>
    <message>
        <source>Texte de consentement (RGPD / Droit à l&apos;image)</source>
        <translation>Einwilligungstext (DSGVO / Recht am Bild)</translation>
    </message>
    <message>
        <source>Code de déblocage du personnel</source>
        <translation>Entsperrcode für das Personal</translation>
    </message>
    <message>
        <source>Ouvre la borne bloquée sans passer par le formulaire. Quatre chiffres.</source>
        <translation>Öffnet die gesperrte Fotobox ohne Formular. Vier Ziffern.</translation>
    </message>
    <message>
        <source>Nouveau code</source>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>✅ Code enregistré</source>
        <translation>✅ Code gespeichert</translation>
    </message>
    <message>
        <source>Le code doit comporter 4 chiffres.</source>
        <translation>Der Code muss aus 4 Ziffern bestehen.</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Activer l&apos;économiseur d&apos;écran</source>
        <translation>Bildschirmschoner aktivieren</translation>
    </message>
    <message>
        <source>Délai d&apos;inactivité :</source>
        <translation>Leerlaufzeit:</translation>
    </message>
    <message>
        <source>Verrouiller le miroir Canon pendant le screensaver</source>
        <translation>Canon-Spiegel während des Bildschirmschoners sperren</translation>
    </message>
    <message>
        <source>Recommandé pour préserver le mécanisme de l&apos;objectif. Désactiver si vous souhaitez que la live view reste active.</source>
        <translation>Empfohlen, um die Objektivmechanik zu schonen. Ausschalten, wenn die Live-Ansicht aktiv bleiben soll.</translation>
    </message>
    <message>
        <source>Mode de fonctionnement</source>
        <translation>Betriebsmodus</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Vitesse :</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Inclure les vidéos</source>
        <translation>Videos einbeziehen</translation>
    </message>
    <message>
        <source>Choisir le fichier (Image ou Vidéo)</source>
        <translation>Datei auswählen (Bild oder Video)</translation>
    </message>
    <message>
        <source>Média de démarrage (galerie vide)</source>
        <translation>Startmedium (leere Galerie)</translation>
    </message>
    <message>
        <source>Affiché sur le screensaver tant qu&apos;aucune photo n&apos;a encore été prise.</source>
        <translation>Wird im Bildschirmschoner gezeigt, bis das erste Foto aufgenommen ist.</translation>
    </message>
    <message>
        <source>Activer le média de démarrage</source>
        <translation>Startmedium aktivieren</translation>
    </message>
    <message>
        <source>Choisir l&apos;image ou la vidéo</source>
        <translation>Bild oder Video auswählen</translation>
    </message>
    <message>
        <source>Branding / Publicité en boucle</source>
        <translation>Branding / Werbung in Schleife</translation>
    </message>
    <message>
        <source>Un média (image ou vidéo) qui s&apos;affiche par-dessus le diaporama à intervalle régulier.</source>
        <translation>Ein Medium (Bild oder Video), das in regelmäßigen Abständen über der Diashow erscheint.</translation>
    </message>
    <message>
        <source>Activer le branding en boucle</source>
        <translation>Branding in Schleife aktivieren</translation>
    </message>
    <message>
        <source>Choisir le média de branding</source>
        <translation>Branding-Medium auswählen</translation>
    </message>
    <message>
        <source>Informations du Compte</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message>
        <source>Gérer mon compte sur %1</source>
        <translation>Mein Konto auf %1 verwalten</translation>
    </message>
    <message>
        <source>Modifiez votre email et votre mot de passe depuis le portail web.</source>
        <translation>Ändern Sie E-Mail und Passwort im Webportal.</translation>
    </message>
    <message>
        <source>Adresse du portail fixée par l&apos;environnement (SITE_HOST) : %1</source>
        <translation>Portaladresse durch die Umgebung festgelegt (SITE_HOST): %1</translation>
    </message>
    <message>
        <source>Adresse du portail (au prochain démarrage)</source>
        <translation>Portaladresse (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>Sécurité</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Code d&apos;accès admin rapide (écran d&apos;accueil)</source>
        <translation>Schnellzugangscode für den Admin (Startbildschirm)</translation>
    </message>
    <message>
        <source>Utilisé par le raccourci Ctrl+A et l&apos;icône engrenage sur l&apos;écran d&apos;accueil pour revenir à l&apos;admin sans se reconnecter. Vide = accès à l&apos;admin sans code.</source>
        <translation>Wird vom Kürzel Strg+A und vom Zahnradsymbol auf dem Startbildschirm verwendet, um ohne erneute Anmeldung in den Admin zurückzukehren. Leer = Admin-Zugang ohne Code.</translation>
    </message>
    <message>
        <source>4 chiffres</source>
        <translation>4 Ziffern</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Lancez la mise à jour en dehors de vos événements.</source>
        <translation>Führen Sie das Update außerhalb Ihrer Veranstaltungen aus.</translation>
    </message>
    <message>
        <source>Rechercher les mises à jour</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Sécurité &amp; Données</source>
        <translation>Sicherheit &amp; Daten</translation>
    </message>
    <message>
        <source>Se déconnecter de l&apos;application</source>
        <translation>Von der App abmelden</translation>
    </message>
    <message>
        <source>Supprimer mon compte définitivement</source>
        <translation>Mein Konto endgültig löschen</translation>
    </message>
    <message>
        <source>La suppression du compte est irréversible. Toutes les données du compte (événements, médias, réglages) seront effacées.</source>
        <translation>Das Löschen des Kontos ist endgültig. Alle Daten des Kontos (Veranstaltungen, Medien, Einstellungen) werden gelöscht.</translation>
    </message>
    <message>
        <source>Serveur ntfy</source>
        <translation>ntfy-Server</translation>
    </message>
    <message>
        <source>Activer le monitoring à distance</source>
        <translation>Fernüberwachung aktivieren</translation>
    </message>
    <message>
        <source>Recevez des alertes push sur Android via ntfy (sur votre propre serveur).</source>
        <translation>Erhalten Sie Push-Benachrichtigungen auf Android über ntfy (auf Ihrem eigenen Server).</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>Serveur et topic sont propres à votre compte et configurés automatiquement. Pour le QR code et les instructions d&apos;abonnement, consultez le site web (Paramètres &gt; Notifications).</source>
        <translation>Server und Topic gehören zu Ihrem Konto und werden automatisch eingerichtet. QR-Code und Anleitung zum Abonnieren finden Sie auf der Website (Einstellungen &gt; Benachrichtigungen).</translation>
    </message>
    <message>
        <source>Envoyer une notification test</source>
        <translation>Testbenachrichtigung senden</translation>
    </message>
    <message>
        <source>✅ Envoyée !</source>
        <translation>✅ Gesendet!</translation>
    </message>
    <message>
        <source>Alertes Critiques</source>
        <translation>Kritische Warnungen</translation>
    </message>
    <message>
        <source>Ces alertes sont envoyées automatiquement sans action de ta part.</source>
        <translation>Diese Warnungen werden automatisch gesendet, ohne dass Sie etwas tun müssen.</translation>
    </message>
    <message>
        <source>Crash / Redémarrage inattendu</source>
        <translation>Absturz / unerwarteter Neustart</translation>
    </message>
    <message>
        <source>Déconnexion appareil photo Canon</source>
        <translation>Canon-Kamera getrennt</translation>
    </message>
    <message>
        <source>Événement de recovery caméra</source>
        <translation>Kamera-Wiederherstellung</translation>
    </message>
    <message>
        <source>Notifications par Capture (optionnel)</source>
        <translation>Benachrichtigungen pro Aufnahme (optional)</translation>
    </message>
    <message>
        <source>Recevez une notification à chaque capture pour confirmer que tout fonctionne à distance.</source>
        <translation>Erhalten Sie bei jeder Aufnahme eine Benachrichtigung, um aus der Ferne zu prüfen, dass alles funktioniert.</translation>
    </message>
    <message>
        <source>📸  Photo</source>
        <translation>📸  Foto</translation>
    </message>
    <message>
        <source>🎞  GIF</source>
        <translation>🎞  GIF</translation>
    </message>
    <message>
        <source>🔄  Boomerang</source>
        <translation>🔄  Boomerang</translation>
    </message>
    <message>
        <source>🎬  Vidéo</source>
        <translation>🎬  Video</translation>
    </message>
    <message>
        <source>📖  Livre d&apos;or</source>
        <translation>📖  Gästebuch</translation>
    </message>
    <message>
        <source>Heartbeat (Détection Freeze)</source>
        <translation>Heartbeat (Einfrier-Erkennung)</translation>
    </message>
    <message>
        <source>Activer le heartbeat vers Supabase</source>
        <translation>Heartbeat an Supabase aktivieren</translation>
    </message>
    <message>
        <source>L&apos;ordinateur envoie un signal à Supabase toutes les N minutes. La tâche planifiée du serveur de surveillance alerte si le signal devient trop vieux (freeze probable).</source>
        <translation>Der Computer sendet alle N Minuten ein Signal an Supabase. Die geplante Aufgabe des Überwachungsservers warnt, wenn das Signal zu alt wird (wahrscheinlich eingefroren).</translation>
    </message>
    <message>
        <source>Intervalle :</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Durée d&apos;affichage :</source>
        <translation>Anzeigedauer:</translation>
    </message>
    <message>
        <source>toutes les %1s</source>
        <translation>alle %1s</translation>
    </message>
    <message>
        <source>pendant %1s</source>
        <translation>für %1s</translation>
    </message>
    <message>
        <source>Overlay Interactif</source>
        <translation>Interaktives Overlay</translation>
    </message>
    <message>
        <source>Afficher le texte d&apos;incitation</source>
        <translation>Einladungstext anzeigen</translation>
    </message>
    <message>
        <source>Texte de l&apos;overlay</source>
        <translation>Overlay-Text</translation>
    </message>
    <message>
        <source>La tâche planifiée du serveur de surveillance doit être configurée avec un seuil légèrement supérieur à cet intervalle.</source>
        <translation>Die geplante Aufgabe des Überwachungsservers muss eine Schwelle etwas über diesem Intervall verwenden.</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Redémarrage Automatique (Watchdog)</source>
        <translation>Automatischer Neustart (Watchdog)</translation>
    </message>
    <message>
        <source>Si l&apos;app freeze, crash ou est tuée par le système, le service utilisateur systemd la relance automatiquement : en quelques secondes après un crash, après 30 secondes sans signal en cas de freeze. Les arrêts planifiés (extinction, shutdown) ne déclenchent pas de redémarrage.</source>
        <translation>Wenn die App einfriert, abstürzt oder vom System beendet wird, startet der systemd-Benutzerdienst sie automatisch neu: wenige Sekunden nach einem Absturz, nach 30 Sekunden ohne Signal beim Einfrieren. Geplante Stopps (Ausschalten, Herunterfahren) lösen keinen Neustart aus.</translation>
    </message>
    <message>
        <source>Installer le Watchdog</source>
        <translation>Watchdog installieren</translation>
    </message>
    <message>
        <source>Désinstaller</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>❌ Erreur : %1</source>
        <translation>❌ Fehler: %1</translation>
    </message>
    <message>
        <source>Erreur d&apos;installation</source>
        <translation>Installationsfehler</translation>
    </message>
    <message>
        <source>Adresse invalide : indiquez un nom d&apos;hôte, par exemple lumora.app</source>
        <translation>Ungültige Adresse: Geben Sie einen Hostnamen an, zum Beispiel lumora.app</translation>
    </message>
    <message>
        <source>❌ Enregistrement impossible : %1</source>
        <translation>❌ Speichern nicht möglich: %1</translation>
    </message>
    <message>
        <source>Enregistré : pris en compte au prochain démarrage.</source>
        <translation>Gespeichert: gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Aucun serveur valide configuré</source>
        <translation>Kein gültiger Server eingerichtet</translation>
    </message>
    <message>
        <source>❌ Échec de l&apos;envoi : %1</source>
        <translation>❌ Senden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Actif — l&apos;app redémarre automatiquement en cas de crash</source>
        <translation>Aktiv — die App startet nach einem Absturz automatisch neu</translation>
    </message>
    <message>
        <source>Installé mais inactif (relancez la session)</source>
        <translation>Installiert, aber inaktiv (Sitzung neu starten)</translation>
    </message>
    <message>
        <source>Non installé — l&apos;app ne redémarre pas en cas de crash</source>
        <translation>Nicht installiert — die App startet nach einem Absturz nicht neu</translation>
    </message>
    <message>
        <source>Logs : %1</source>
        <translation>Logs: %1</translation>
    </message>
    <message>
        <source>Marque d&apos;Imprimante</source>
        <translation>Druckermarke</translation>
    </message>
    <message>
        <source>DNP garde exactement le comportement actuel (géométrie fixe, bande double + massicot). Pour toute autre marque, l&apos;app utilise les réglages réels de son pilote système.</source>
        <translation>DNP behält genau das bisherige Verhalten (feste Geometrie, Doppelstreifen + Schneider). Bei jeder anderen Marke nutzt die App die echten Einstellungen ihres Systemtreibers.</translation>
    </message>
    <message>
        <source>Compteur &amp; Limites</source>
        <translation>Zähler &amp; Grenzen</translation>
    </message>
    <message>
        <source>Impressions réalisées</source>
        <translation>Gedruckte Bilder</translation>
    </message>
    <message>
        <source>Réinitialiser</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Limite globale de l&apos;événement</source>
        <translation>Grenze der Veranstaltung</translation>
    </message>
    <message>
        <source>Limite par session (par invité)</source>
        <translation>Grenze pro Sitzung (pro Gast)</translation>
    </message>
    <message>
        <source>Imprimantes &amp; Routage</source>
        <translation>Drucker &amp; Zuordnung</translation>
    </message>
    <message>
        <source>Formats Personnalisés</source>
        <translation>Eigene Formate</translation>
    </message>
    <message>
        <source>Définissez ici chaque format sur-mesure (nom + dimensions) et calibrez son imprimante -- il apparaîtra ensuite comme choix dans Modèles d&apos;Impression.</source>
        <translation>Legen Sie hier jedes Maßformat an (Name + Maße) und kalibrieren Sie seinen Drucker -- es erscheint dann als Auswahl unter Druckvorlagen.</translation>
    </message>
    <message>
        <source>Nouveau format personnalisé</source>
        <translation>Neues eigenes Format</translation>
    </message>
    <message>
        <source>Ajustements par Format</source>
        <translation>Anpassungen pro Format</translation>
    </message>
    <message>
        <source>Si votre impression déborde ou est coupée, réduisez l&apos;échelle ou ajoutez des marges.</source>
        <translation>Wenn Ihr Druck überläuft oder abgeschnitten wird, verkleinern Sie die Skalierung oder fügen Sie Ränder hinzu.</translation>
    </message>
    <message>
        <source>Décalages Matériels</source>
        <translation>Hardware-Versatz</translation>
    </message>
    <message>
        <source>Uniquement si une impression est mal centrée sur le papier</source>
        <translation>Nur wenn ein Druck auf dem Papier nicht mittig sitzt</translation>
    </message>
    <message>
        <source>Outils de Test</source>
        <translation>Testwerkzeuge</translation>
    </message>
    <message>
        <source>Imprimer les gabarits :</source>
        <translation>Kalibrierseiten drucken:</translation>
    </message>
    <message>
        <source>Gabarit 10x15</source>
        <translation>Seite 10x15</translation>
    </message>
    <message>
        <source>Gabarit 5x15</source>
        <translation>Seite 5x15</translation>
    </message>
    <message>
        <source>Sélection et Édition des Modèles</source>
        <translation>Vorlagen auswählen und bearbeiten</translation>
    </message>
    <message>
        <source>Nom du modèle</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Créer un nouveau modèle</source>
        <translation>Neue Vorlage erstellen</translation>
    </message>
    <message>
        <source>Présentation des modèles</source>
        <translation>Anordnung der Vorlagen</translation>
    </message>
    <message>
        <source>Mode d&apos;affichage des designs lors de la sélection de modèle (Photo, GIF, Boomerang).</source>
        <translation>Wie die Designs bei der Vorlagenwahl gezeigt werden (Foto, GIF, Boomerang).</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>Live Preview dans le choix de modèle</source>
        <translation>Live-Vorschau bei der Vorlagenwahl</translation>
    </message>
    <message>
        <source>Remplace les zones grises par le flux caméra en direct lors de la sélection du modèle photo, GIF et boomerang.</source>
        <translation>Ersetzt die grauen Flächen bei der Wahl der Foto-, GIF- und Boomerang-Vorlage durch das Live-Kamerabild.</translation>
    </message>
    <message>
        <source>Échelle du contenu : </source>
        <translation>Inhaltsskalierung: </translation>
    </message>
    <message>
        <source>Marges Extérieures (mm)</source>
        <translation>Außenränder (mm)</translation>
    </message>
    <message>
        <source>Haut</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Gauche</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Droite</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>ex: Bannière événement</source>
        <translation>z. B. Veranstaltungsbanner</translation>
    </message>
    <message>
        <source>Largeur (mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>Hauteur (mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Format du nouveau modèle</source>
        <translation>Format der neuen Vorlage</translation>
    </message>
    <message>
        <source>FORMATS PERSONNALISÉS</source>
        <translation>EIGENE FORMATE</translation>
    </message>
    <message>
        <source>Aucun format personnalisé défini -- créez-en un depuis Réglages &gt; Imprimantes &gt; Formats Personnalisés.</source>
        <translation>Kein eigenes Format angelegt -- legen Sie eines unter Einstellungen &gt; Drucker &gt; Eigene Formate an.</translation>
    </message>
    <message>
        <source>Mise en page</source>
        <translation>Seiteneinrichtung</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Choisir un papier</source>
        <translation>Papier wählen</translation>
    </message>
    <message>
        <source>Marges (mm)</source>
        <translation>Ränder (mm)</translation>
    </message>
    <message>
        <source>Imprimer le test</source>
        <translation>Test drucken</translation>
    </message>
    <message>
        <source>Calibration Lame Massicot (5x15)</source>
        <translation>Kalibrierung der Schneideklinge (5x15)</translation>
    </message>
    <message>
        <source>Rapproche ou éloigne les deux bandelettes de la ligne de coupe centrale.</source>
        <translation>Bewegt beide Streifen zur mittleren Schnittlinie hin oder von ihr weg.</translation>
    </message>
    <message>
        <source>Éloigner</source>
        <translation>Auseinander</translation>
    </message>
    <message>
        <source>Rapprocher</source>
        <translation>Näher</translation>
    </message>
    <message>
        <source>Décalage : </source>
        <translation>Versatz: </translation>
    </message>
    <message>
        <source>Calibration Globale X/Y</source>
        <translation>Globale X/Y-Kalibrierung</translation>
    </message>
    <message>
        <source>Déplace TOUTE la zone d&apos;impression sur le papier physique.</source>
        <translation>Verschiebt den GESAMTEN Druckbereich auf dem echten Papier.</translation>
    </message>
    <message>
        <source>G</source>
        <translation>L</translation>
    </message>
    <message>
        <source>D</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Axe X : </source>
        <translation>X-Achse: </translation>
    </message>
    <message>
        <source>H</source>
        <translation>O</translation>
    </message>
    <message>
        <source>B</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Axe Y : </source>
        <translation>Y-Achse: </translation>
    </message>
    <message>
        <source>Aperçu du Rendu</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Bandelette 5x15</source>
        <translation>5x15-Streifen</translation>
    </message>
    <message>
        <source>Classique 10x15</source>
        <translation>Klassisch 10x15</translation>
    </message>
    <message>
        <source>Ces marges et cette échelle ne laissent aucune place à l&apos;image.</source>
        <translation>Diese Ränder und diese Skalierung lassen keinen Platz für das Bild.</translation>
    </message>
    <message>
        <source>Configurée (%1)</source>
        <translation>Eingerichtet (%1)</translation>
    </message>
    <message>
        <source>Configurer l&apos;imprimante</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Imprimante Principale (10x15)</source>
        <translation>Hauptdrucker (10x15)</translation>
    </message>
    <message>
        <source>Imprimante Secondaire (Bandelettes 5x15)</source>
        <translation>Zweitdrucker (5x15-Streifen)</translation>
    </message>
    <message>
        <source>Choisissez un papier.</source>
        <translation>Wählen Sie ein Papier.</translation>
    </message>
    <message>
        <source>Marges refusées : des millimètres positifs ou nuls qui laissent de la place sur le papier.</source>
        <translation>Ränder abgelehnt: Millimeter von null oder mehr, die Platz auf dem Papier lassen.</translation>
    </message>
    <message>
        <source>Configuration enregistrée ✓</source>
        <translation>Einrichtung gespeichert ✓</translation>
    </message>
    <message>
        <source>Annulé ou échec</source>
        <translation>Abgebrochen oder fehlgeschlagen</translation>
    </message>
    <message>
        <source>Format 10x15</source>
        <translation>Format 10x15</translation>
    </message>
    <message>
        <source>Format Bandelette 5x15</source>
        <translation>Format 5x15-Streifen</translation>
    </message>
    <message>
        <source>Entrez la largeur et la hauteur en millimètres.</source>
        <translation>Geben Sie Breite und Höhe in Millimetern ein.</translation>
    </message>
    <message>
        <source>Un modèle a besoin d&apos;un nom : l&apos;ancien nom est gardé.</source>
        <translation>Eine Vorlage braucht einen Namen: Der bisherige Name bleibt.</translation>
    </message>
    <message>
        <source>Nouveau Modèle</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Largeur et hauteur doivent être des nombres supérieurs à 0 mm.</source>
        <translation>Breite und Höhe müssen Zahlen über 0 mm sein.</translation>
    </message>
    <message>
        <source>Ce format dépasse la taille de page que l&apos;impression sait préparer.</source>
        <translation>Dieses Format überschreitet die größte Seite, die der Druck vorbereiten kann.</translation>
    </message>
    <message>
        <source>Marge refusée : entrez un nombre de millimètres positif ou nul.</source>
        <translation>Rand abgelehnt: Geben Sie eine Millimeterzahl von null oder mehr ein.</translation>
    </message>
    <message>
        <source>Marge refusée : deux marges opposées ne laisseraient plus de place sur le papier.</source>
        <translation>Rand abgelehnt: Zwei gegenüberliegende Ränder ließen keinen Platz auf dem Papier.</translation>
    </message>
    <message>
        <source>Arrière-plan de l&apos;Accueil</source>
        <translation>Hintergrund des Startbildschirms</translation>
    </message>
    <message>
        <source>Afficher le Live Preview en fond d&apos;accueil</source>
        <translation>Live-Vorschau als Hintergrund des Startbildschirms zeigen</translation>
    </message>
    <message>
        <source>Fond d&apos;écran fixe (Image ou Vidéo MP4)</source>
        <translation>Fester Hintergrund (Bild oder MP4-Video)</translation>
    </message>
    <message>
        <source>Importer un fond</source>
        <translation>Hintergrund importieren</translation>
    </message>
    <message>
        <source>✅ Sélectionné</source>
        <translation>✅ Ausgewählt</translation>
    </message>
    <message>
        <source>Fond noir par défaut</source>
        <translation>Standardmäßig schwarzer Hintergrund</translation>
    </message>
    <message>
        <source>Verrouillage de l&apos;écran (Lockscreen)</source>
        <translation>Bildschirmsperre (Sperrbildschirm)</translation>
    </message>
    <message>
        <source>Verrouiller le Photobooth maintenant</source>
        <translation>Fotobox jetzt sperren</translation>
    </message>
    <message>
        <source>Message affiché :</source>
        <translation>Angezeigte Nachricht:</translation>
    </message>
    <message>
        <source>Ex: De retour dans 15 minutes...</source>
        <translation>Z. B. In 15 Minuten zurück...</translation>
    </message>
    <message>
        <source>Code PIN de déverrouillage :</source>
        <translation>PIN-Code zum Entsperren:</translation>
    </message>
    <message>
        <source>Ex: 7518</source>
        <translation>Z. B. 7518</translation>
    </message>
    <message>
        <source>Logo personnalisé (Optionnel) :</source>
        <translation>Eigenes Logo (optional):</translation>
    </message>
    <message>
        <source>Logo de l&apos;application</source>
        <translation>Logo der App</translation>
    </message>
    <message>
        <source>Importez un logo (max 200x200px recommandé) qui s&apos;affichera en haut à gauche de l&apos;écran d&apos;accueil.</source>
        <translation>Importieren Sie ein Logo (höchstens 200x200 px empfohlen), das oben links auf dem Startbildschirm erscheint.</translation>
    </message>
    <message>
        <source>Logo Accueil</source>
        <translation>Start-Logo</translation>
    </message>
    <message>
        <source>Calque Superposé (Overlay)</source>
        <translation>Überlagerungsebene (Overlay)</translation>
    </message>
    <message>
        <source>Ajoutez un fichier PNG transparent (logos, cadres) ou une vidéo avec couche alpha qui se superposera au fond ou au Live Preview.</source>
        <translation>Fügen Sie eine transparente PNG-Datei (Logos, Rahmen) oder ein Video mit Alphakanal hinzu, das über dem Hintergrund oder der Live-Vorschau liegt.</translation>
    </message>
    <message>
        <source>Importer un Overlay (PNG/MP4)</source>
        <translation>Overlay importieren (PNG/MP4)</translation>
    </message>
    <message>
        <source>✅ Overlay actif</source>
        <translation>✅ Overlay aktiv</translation>
    </message>
    <message>
        <source>Taille des Boutons</source>
        <translation>Größe der Schaltflächen</translation>
    </message>
    <message>
        <source>Largeur globale :</source>
        <translation>Gesamtbreite:</translation>
    </message>
    <message>
        <source>Images des Boutons</source>
        <translation>Bilder der Schaltflächen</translation>
    </message>
    <message>
        <source>Remplacez les boutons standards par vos propres images (PNG avec transparence recommandé).</source>
        <translation>Ersetzen Sie die Standardschaltflächen durch eigene Bilder (PNG mit Transparenz empfohlen).</translation>
    </message>
    <message>
        <source>Bouton PHOTO</source>
        <translation>Schaltfläche FOTO</translation>
    </message>
    <message>
        <source>Bouton GIF</source>
        <translation>Schaltfläche GIF</translation>
    </message>
    <message>
        <source>Bouton BOOMERANG</source>
        <translation>Schaltfläche BOOMERANG</translation>
    </message>
    <message>
        <source>Bouton VIDÉO</source>
        <translation>Schaltfläche VIDEO</translation>
    </message>
    <message>
        <source>Bouton LIVRE D&apos;OR</source>
        <translation>Schaltfläche GÄSTEBUCH</translation>
    </message>
    <message>
        <source>Bouton GALERIE</source>
        <translation>Schaltfläche GALERIE</translation>
    </message>
    <message>
        <source>Menu de récupération</source>
        <translation>Wiederherstellungsmenü</translation>
    </message>
    <message>
        <source>Activer le menu de récupération sur l&apos;écran d&apos;accueil</source>
        <translation>Wiederherstellungsmenü auf dem Startbildschirm aktivieren</translation>
    </message>
    <message>
        <source>Ajoute un bouton discret sur l&apos;accueil pour résoudre un problème sans ouvrir l&apos;admin.</source>
        <translation>Fügt dem Startbildschirm eine unauffällige Schaltfläche hinzu, um ein Problem ohne den Admin-Bereich zu beheben.</translation>
    </message>
    <message>
        <source>Code du menu de récupération</source>
        <translation>Code des Wiederherstellungsmenüs</translation>
    </message>
    <message>
        <source>4 chiffres, différent du code admin. Vide = menu accessible sans code.</source>
        <translation>4 Ziffern, anders als der Admin-Code. Leer = Menü ohne Code zugänglich.</translation>
    </message>
    <message>
        <source>Fonctions affichées</source>
        <translation>Angezeigte Funktionen</translation>
    </message>
    <message>
        <source>Fonctions Arduino</source>
        <translation>Arduino-Funktionen</translation>
    </message>
    <message>
        <source>Ces fonctions coupent puis rétablissent l&apos;alimentation de l&apos;appareil photo via l&apos;Arduino.</source>
        <translation>Diese Funktionen schalten die Stromversorgung der Kamera über den Arduino aus und wieder ein.</translation>
    </message>
    <message>
        <source>Aucune fonction sélectionnée : le bouton n&apos;apparaîtra pas sur l&apos;accueil.</source>
        <translation>Keine Funktion ausgewählt: Die Schaltfläche erscheint nicht auf dem Startbildschirm.</translation>
    </message>
    <message>
        <source>Seules les fonctions compatibles avec votre matériel sont proposées. Chaque action envoie une alerte ntfy si le monitoring à distance est activé.</source>
        <translation>Nur die mit Ihrer Hardware kompatiblen Funktionen werden angeboten. Jede Aktion sendet eine ntfy-Warnung, wenn die Fernüberwachung aktiv ist.</translation>
    </message>
    <message>
        <source>Choisir l&apos;image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Design standard</source>
        <translation>Standarddesign</translation>
    </message>
    <message>
        <source>⚠️ Fichier introuvable</source>
        <translation>⚠️ Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est pas une image.</source>
        <translation>Diese Datei ist kein Bild.</translation>
    </message>
    <message>
        <source>Ce code est identique au code admin.</source>
        <translation>Dieser Code ist mit dem Admin-Code identisch.</translation>
    </message>
    <message>
        <source>Performances de l&apos;ordinateur</source>
        <translation>Computerleistung</translation>
    </message>
    <message>
        <source>Mémoire Vive (RAM)</source>
        <translation>Arbeitsspeicher (RAM)</translation>
    </message>
    <message>
        <source>Système &amp; Cloud</source>
        <translation>System &amp; Cloud</translation>
    </message>
    <message>
        <source>Disque Dur libre:</source>
        <translation>Freier Speicherplatz:</translation>
    </message>
    <message>
        <source>Serveur Cloud</source>
        <translation>Cloud-Server</translation>
    </message>
    <message>
        <source>Matériel</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Appareil</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Test Photo</source>
        <translation>Testfoto</translation>
    </message>
    <message>
        <source>Page 10x15</source>
        <translation>Seite 10x15</translation>
    </message>
    <message>
        <source>Page 5x15</source>
        <translation>Seite 5x15</translation>
    </message>
    <message>
        <source>Extinction Programmée</source>
        <translation>Geplantes Ausschalten</translation>
    </message>
    <message>
        <source>Activer l&apos;extinction automatique</source>
        <translation>Automatisches Ausschalten aktivieren</translation>
    </message>
    <message>
        <source>Coupera l&apos;alimentation de l&apos;appareil photo via l&apos;Arduino, puis éteindra l&apos;ordinateur complètement.</source>
        <translation>Schaltet die Kamera über den Arduino aus und fährt danach den Computer vollständig herunter.</translation>
    </message>
    <message>
        <source>Heure d&apos;extinction :</source>
        <translation>Ausschaltzeit:</translation>
    </message>
    <message>
        <source>Centre de Récupération</source>
        <translation>Wiederherstellungszentrum</translation>
    </message>
    <message>
        <source>Information Système</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>Calcul...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>Processeur (%1 cœurs)</source>
        <translation>Prozessor (%1 Kerne)</translation>
    </message>
    <message>
        <source>%1 / %2 Go</source>
        <translation>%1 / %2 GB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Connecté (Canon)</source>
        <translation>Verbunden (Canon)</translation>
    </message>
    <message>
        <source>Connecté (Sony)</source>
        <translation>Verbunden (Sony)</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Non configurée</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>❌ Appareil photo déconnecté : aucune photo prise.</source>
        <translation>❌ Kamera getrennt: kein Foto aufgenommen.</translation>
    </message>
    <message>
        <source>⏳ Une prise de vue est déjà en cours.</source>
        <translation>⏳ Eine Aufnahme läuft bereits.</translation>
    </message>
    <message>
        <source>📸 Commande de capture envoyée.</source>
        <translation>📸 Aufnahmebefehl gesendet.</translation>
    </message>
    <message>
        <source>❌ Webcam inactive : aucune photo prise.</source>
        <translation>❌ Webcam inaktiv: kein Foto aufgenommen.</translation>
    </message>
    <message>
        <source>❌ La webcam n&apos;a fourni aucune image.</source>
        <translation>❌ Die Webcam hat kein Bild geliefert.</translation>
    </message>
    <message>
        <source>📸 Photo test prise par la webcam.</source>
        <translation>📸 Testfoto mit der Webcam aufgenommen.</translation>
    </message>
    <message>
        <source>✂️ Fichier test envoyé (5x15).</source>
        <translation>✂️ Testdatei gesendet (5x15).</translation>
    </message>
    <message>
        <source>🖨️ Fichier test envoyé (10x15).</source>
        <translation>🖨️ Testdatei gesendet (10x15).</translation>
    </message>
    <message>
        <source>⚠️ Page test %1 non imprimée : %2</source>
        <translation>⚠️ Testseite %1 nicht gedruckt: %2</translation>
    </message>
    <message>
        <source>Appareil photo en cours de redémarrage…</source>
        <translation>Kamera wird neu gestartet…</translation>
    </message>
    <message>
        <source> · %1 redémarrages inattendus en %2 min</source>
        <translation> · %1 unerwartete Neustarts in %2 Min.</translation>
    </message>
    <message>
        <source> · %1 redémarrages inattendus depuis la dernière alerte</source>
        <translation> · %1 unerwartete Neustarts seit der letzten Meldung</translation>
    </message>
    <message>
        <source>L&apos;app ne répondait plus, le watchdog l&apos;a relancée</source>
        <translation>Die App reagierte nicht mehr, der Watchdog hat sie neu gestartet</translation>
    </message>
    <message>
        <source>Clavier à l&apos;écran</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Pour cet ordinateur, tous événements confondus. Prend effet au prochain démarrage de l&apos;app.</source>
        <translation>Für diesen Computer, für alle Events. Gilt ab dem nächsten Start der App.</translation>
    </message>
    <message>
        <source>Afficher le clavier à l&apos;écran pour chaque champ de saisie</source>
        <translation>Bildschirmtastatur für jedes Eingabefeld anzeigen</translation>
    </message>
    <message>
        <source>Le clavier apparaîtra au prochain démarrage de l&apos;app.</source>
        <translation>Die Tastatur erscheint beim nächsten Start der App.</translation>
    </message>
    <message>
        <source>Le clavier disparaîtra au prochain démarrage de l&apos;app.</source>
        <translation>Die Tastatur verschwindet beim nächsten Start der App.</translation>
    </message>
    <message>
        <source>✅ Code retiré : l&apos;admin s&apos;ouvre sans code.</source>
        <translation>✅ Code entfernt: Der Admin öffnet sich ohne Code.</translation>
    </message>
    <message>
        <source>Aucun fichier choisi.</source>
        <translation>Keine Datei ausgewählt.</translation>
    </message>
    <message>
        <source>Dossier personnel</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Dossier parent</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Ce dossier n&apos;est plus disponible. Choisissez un autre emplacement.</source>
        <translation>Dieser Ordner ist nicht mehr verfügbar. Wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>Ce dossier ne peut pas être lu : accès refusé.</source>
        <translation>Dieser Ordner kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Aucune image ni vidéo dans ce dossier.</source>
        <translation>Kein Bild und kein Video in diesem Ordner.</translation>
    </message>
    <message>
        <source>Aucune image dans ce dossier.</source>
        <translation>Kein Bild in diesem Ordner.</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>Falscher Code</translation>
    </message>
    <message>
        <source>Format du papier</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Image introuvable, absente des impressions : %1</source>
        <translation>Bild nicht gefunden, fehlt in den Ausdrucken: %1</translation>
    </message>
    <message>
        <source>Cette image ne peut pas être copiée dans le dossier de l&apos;ordinateur.</source>
        <translation>Dieses Bild kann nicht in den Ordner des Computers kopiert werden.</translation>
    </message>
    <message>
        <source>Le fond est verrouillé : déverrouillez-le dans les calques pour le changer.</source>
        <translation>Der Hintergrund ist gesperrt: Entsperren Sie ihn in den Ebenen, um ihn zu ändern.</translation>
    </message>
    <message>
        <source>Session terminée : reconnexion requise</source>
        <translation>Sitzung beendet: erneute Anmeldung nötig</translation>
    </message>
</context>
</TS>
