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
        <source>J&apos;accepte que mon image soit utilisée à des fins de communication par l&apos;organisateur et j&apos;accepte d&apos;être recontacté.</source>
        <translation>I agree that the organiser may use my picture for communication purposes and may contact me again.</translation>
    </message>
    <message>
        <source>Le photobooth est temporairement fermé, revenez plus tard !</source>
        <translation>The photo booth is closed for now, come back later!</translation>
    </message>
    <message>
        <source>TOUCHEZ L&apos;ÉCRAN POUR COMMENCER</source>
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
        <source>Aperçu de test</source>
        <translation>Test preview</translation>
    </message>
    <message>
        <source>Boomerang</source>
        <translation>Boomerang</translation>
    </message>
    <message>
        <source>Livre d&apos;or</source>
        <translation>Guestbook</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Retour à l&apos;accueil</source>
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
        <source>VALIDER</source>
        <translation>CONFIRM</translation>
    </message>
    <message>
        <source>PHOTO %1</source>
        <translation>PHOTO %1</translation>
    </message>
    <message>
        <source>Choisissez votre modèle</source>
        <translation>Choose your template</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Prendre une photo</source>
        <translation>Take a photo</translation>
    </message>
    <message>
        <source>Oops, un problème est survenu</source>
        <translation>Oops, something went wrong</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Photo %1 sur %2</source>
        <translation>Photo %1 of %2</translation>
    </message>
    <message>
        <source>REGARDEZ L&apos;APPAREIL PHOTO !</source>
        <translation>LOOK AT THE CAMERA!</translation>
    </message>
    <message>
        <source>Transfert...</source>
        <translation>Transferring...</translation>
    </message>
    <message>
        <source>Création de votre chef-d&apos;œuvre...</source>
        <translation>Creating your masterpiece...</translation>
    </message>
    <message>
        <source>Impression Auto</source>
        <translation>Auto Print</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Limite atteinte</source>
        <translation>Limit reached</translation>
    </message>
    <message>
        <source>Filtres</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Ouverture...</source>
        <translation>Opening...</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>Publié !</source>
        <translation>Published!</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nouvelle photo</source>
        <translation>New photo</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Télécharger la photo</source>
        <translation>Download the photo</translation>
    </message>
    <message>
        <source>Combien d&apos;exemplaires ?</source>
        <translation>How many copies?</translation>
    </message>
    <message>
        <source>Imprimer (%1)</source>
        <translation>Print (%1)</translation>
    </message>
    <message>
        <source>L&apos;impression est en cours…</source>
        <translation>Printing…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 copies envoyées à l&apos;imprimante !</source>
        <translation>%1 copies sent to the printer!</translation>
    </message>
    <message>
        <source>1 copie envoyée à l&apos;imprimante !</source>
        <translation>1 copy sent to the printer!</translation>
    </message>
    <message>
        <source>1 copie sur %1 : limite atteinte</source>
        <translation>1 of %1 copies: limit reached</translation>
    </message>
    <message>
        <source>Limite d&apos;impression atteinte.</source>
        <translation>Print limit reached.</translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est configurée.</source>
        <translation>No printer is set up.</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu être lancée.</source>
        <translation>The print could not be started.</translation>
    </message>
    <message>
        <source>⚠️ Limite d&apos;impression atteinte pour cette photo.</source>
        <translation>⚠️ Print limit reached for this photo.</translation>
    </message>
    <message>
        <source>ℹ️ Vous avez atteint la limite maximale pour cette session.</source>
        <translation>ℹ️ You have reached the maximum for this session.</translation>
    </message>
    <message>
        <source>Les bandelettes sont imprimées par paires (2, 4, 6...).</source>
        <translation>Strips are printed in pairs (2, 4, 6...).</translation>
    </message>
    <message>
        <source>Format 10x15 standard.</source>
        <translation>Standard 10x15 format.</translation>
    </message>
    <message>
        <source>Format %1.</source>
        <translation>%1 format.</translation>
    </message>
    <message>
        <source>Appliquer un filtre</source>
        <translation>Apply a filter</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Supprimer ce média ?</source>
        <translation>Delete this media?</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer cette prise ?
Cette action est irréversible et le fichier sera effacé de la galerie.</source>
        <translation>Are you sure you want to delete this shot?
This cannot be undone and the file will be removed from the gallery.</translation>
    </message>
    <message>
        <source>Oui, supprimer</source>
        <translation>Yes, delete</translation>
    </message>
    <message>
        <source>Récupérez votre photo</source>
        <translation>Get your photo</translation>
    </message>
    <message>
        <source>Envoi vers le Cloud...</source>
        <translation>Sending to the cloud...</translation>
    </message>
    <message>
        <source>Réseau indisponible</source>
        <translation>Network unavailable</translation>
    </message>
    <message>
        <source>Votre fichier est sauvegardé.
Il sera envoyé dès le retour
de la connexion.</source>
        <translation>Your file is saved.
It will be sent as soon as
the connection is back.</translation>
    </message>
    <message>
        <source>Scannez ce code avec votre smartphone</source>
        <translation>Scan this code with your smartphone</translation>
    </message>
    <message>
        <source>Publication en cours...</source>
        <translation>Publishing...</translation>
    </message>
    <message>
        <source>Partager sur Instagram ?</source>
        <translation>Share on Instagram?</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>Oui, publier</source>
        <translation>Yes, publish</translation>
    </message>
    <message>
        <source>en Story</source>
        <translation>as a Story</translation>
    </message>
    <message>
        <source>en Post</source>
        <translation>as a Post</translation>
    </message>
    <message>
        <source>En cliquant sur Publier, vous donnez votre accord pour que cette photo soit diffusée publiquement %1 sur le compte :</source>
        <translation>By tapping Publish, you agree that this photo is shown publicly %1 on the account:</translation>
    </message>
    <message>
        <source>Votre photo a été publiée ! 🎉</source>
        <translation>Your photo has been published! 🎉</translation>
    </message>
    <message>
        <source>Rendez-vous vite sur la page</source>
        <translation>Head over to the page</translation>
    </message>
    <message>
        <source>afin de visualiser votre photo !
Likez et abonnez-vous pour suivre toutes nos aventures 🚀</source>
        <translation>to see your photo!
Like and follow to keep up with all our adventures 🚀</translation>
    </message>
    <message>
        <source>Génial ! 🙌</source>
        <translation>Awesome! 🙌</translation>
    </message>
    <message>
        <source>Session terminée !</source>
        <translation>Session finished!</translation>
    </message>
    <message>
        <source>Voulez-vous reprendre une autre photo avec les mêmes informations ou quitter la session ?</source>
        <translation>Would you like another photo with the same details, or leave the session?</translation>
    </message>
    <message>
        <source>J&apos;ai fini</source>
        <translation>I&apos;m done</translation>
    </message>
    <message>
        <source>Autre photo</source>
        <translation>Another photo</translation>
    </message>
    <message>
        <source>Êtes-vous toujours là ?</source>
        <translation>Are you still there?</translation>
    </message>
    <message numerus="yes">
        <source>Retour à l&apos;accueil automatique dans %n seconde(s)</source>
        <translation>
            <numerusform>Back to the start screen in %n second</numerusform>
            <numerusform>Back to the start screen in %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Je suis là !</source>
        <translation>I&apos;m here!</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Auto (selon format du cadre)</source>
        <translation>Auto (follows the frame&apos;s format)</translation>
    </message>
    <message>
        <source>Forcer Portrait</source>
        <translation>Force portrait</translation>
    </message>
    <message>
        <source>Forcer Portrait Inversé</source>
        <translation>Force portrait, upside down</translation>
    </message>
    <message>
        <source>Forcer Paysage</source>
        <translation>Force landscape</translation>
    </message>
    <message>
        <source>Orientation physique de l&apos;appareil</source>
        <translation>Physical camera orientation</translation>
    </message>
    <message>
        <source>Fermer sans sauvegarder ?</source>
        <translation>Close without saving?</translation>
    </message>
    <message>
        <source>Toutes les modifications non sauvegardées seront perdues.</source>
        <translation>All unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>Fermer sans sauvegarder</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Changer de format ?</source>
        <translation>Change format?</translation>
    </message>
    <message>
        <source>Changer quand même</source>
        <translation>Change anyway</translation>
    </message>
    <message>
        <source>Choisir une image</source>
        <translation>Choose an image</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>RÉSOLUTION</source>
        <translation>RESOLUTION</translation>
    </message>
    <message>
        <source>Aperçu Réel</source>
        <translation>True preview</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Annuler (Ctrl+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl+Maj+Z)</source>
        <translation>Redo (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Position &amp; Taille (Pixels)</source>
        <translation>Position &amp; size (pixels)</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Alignement</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Fond non transparent</source>
        <translation>Opaque background</translation>
    </message>
    <message>
        <source>Fond transparent</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source>Couleur du fond</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Ajuster à la toile</source>
        <translation>Fit to canvas</translation>
    </message>
    <message>
        <source>Aperçu Réel de l&apos;Impression (Papier 10x15cm)</source>
        <translation>True print preview (10x15cm paper)</translation>
    </message>
    <message>
        <source>La ligne rouge représente la lame du massicot de votre DNP.</source>
        <translation>The red line shows the cutter blade of your DNP.</translation>
    </message>
    <message>
        <source>Centrer / Réinitialiser</source>
        <translation>Centre / reset</translation>
    </message>
    <message>
        <source>Retour à l&apos;édition</source>
        <translation>Back to editing</translation>
    </message>
    <message>
        <source>Calques</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Axe de centrage parfait</source>
        <translation>Perfect centre line</translation>
    </message>
    <message>
        <source>Retour Galerie</source>
        <translation>Back to gallery</translation>
    </message>
    <message>
        <source>Récupérez votre fichier</source>
        <translation>Get your file</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;a pas pu être envoyé.
Il le sera dès le retour
de la connexion.</source>
        <translation>This file could not be sent.
It will be sent as soon as
the connection is back.</translation>
    </message>
    <message numerus="yes">
        <source>Retour à la galerie dans %n seconde(s)</source>
        <translation>
            <numerusform>Back to the gallery in %n second</numerusform>
            <numerusform>Back to the gallery in %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Galerie de l&apos;Événement</source>
        <translation>Event gallery</translation>
    </message>
    <message>
        <source>Aucune photo pour le moment.</source>
        <translation>No photos yet.</translation>
    </message>
    <message numerus="yes">
        <source>Retour à l&apos;accueil dans %n seconde(s)</source>
        <translation>
            <numerusform>Back to the start screen in %n second</numerusform>
            <numerusform>Back to the start screen in %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Laissez un Message Vidéo</source>
        <translation>Leave a video message</translation>
    </message>
    <message>
        <source>Durée de l&apos;enregistrement : %1 secondes</source>
        <translation>Recording time: %1 seconds</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Enregistrement en cours... Parlez !</source>
        <translation>Recording... Speak now!</translation>
    </message>
    <message>
        <source>Recadrage de la vidéo en cours...</source>
        <translation>Cropping the video...</translation>
    </message>
    <message>
        <source>Oups, un problème est survenu</source>
        <translation>Oops, something went wrong</translation>
    </message>
    <message>
        <source>Récupérez votre Vidéo</source>
        <translation>Get your video</translation>
    </message>
    <message>
        <source>Supprimer cette vidéo ?</source>
        <translation>Delete this video?</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer cette vidéo ?</source>
        <translation>Are you sure you want to delete this video?</translation>
    </message>
    <message>
        <source>Cette action est irréversible et le fichier sera effacé de la galerie.</source>
        <translation>This cannot be undone and the file will be removed from the gallery.</translation>
    </message>
    <message>
        <source>SÉLECTION DE L&apos;ÉVÉNEMENT</source>
        <translation>EVENT SELECTION</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ouvrir les paramètres</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>Plein écran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Quitter / rétablir le plein écran</source>
        <translation>Leave / restore full screen</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Fermer l&apos;app</source>
        <translation>Close the app</translation>
    </message>
    <message>
        <source>Fermer Lumora proprement</source>
        <translation>Close Lumora cleanly</translation>
    </message>
    <message>
        <source>Aucun événement trouvé.</source>
        <translation>No events found.</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;événement</source>
        <translation>Open the event</translation>
    </message>
    <message>
        <source>Créer un nouvel événement</source>
        <translation>Create a new event</translation>
    </message>
    <message>
        <source>Nouvel Événement</source>
        <translation>New event</translation>
    </message>
    <message>
        <source>Nom de l&apos;événement (Mariage de Camille)</source>
        <translation>Event name (Camille&apos;s wedding)</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>− 1 jour</source>
        <translation>− 1 day</translation>
    </message>
    <message>
        <source>− 1 semaine</source>
        <translation>− 1 week</translation>
    </message>
    <message>
        <source>− 1 mois</source>
        <translation>− 1 month</translation>
    </message>
    <message>
        <source>+ 1 jour</source>
        <translation>+ 1 day</translation>
    </message>
    <message>
        <source>+ 1 semaine</source>
        <translation>+ 1 week</translation>
    </message>
    <message>
        <source>+ 1 mois</source>
        <translation>+ 1 month</translation>
    </message>
    <message>
        <source>Créer et Ouvrir</source>
        <translation>Create and open</translation>
    </message>
    <message>
        <source>Un Problème ?</source>
        <translation>Having trouble?</translation>
    </message>
    <message>
        <source>En attente de votre validation...</source>
        <translation>Waiting for your confirmation...</translation>
    </message>
    <message>
        <source>Débloquer manuellement</source>
        <translation>Unlock manually</translation>
    </message>
    <message>
        <source>Le diaporama va commencer...</source>
        <translation>The slideshow is about to start...</translation>
    </message>
    <message>
        <source>Résolution des problèmes</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>Déverrouiller</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Refroidissement Système</source>
        <translation>System cooling</translation>
    </message>
    <message>
        <source>Pour vous garantir la meilleure qualité photo tout au long de la soirée, l&apos;appareil prend une courte pause pour refroidir son capteur.</source>
        <translation>To keep your photos at their best all evening, the camera is taking a short break to cool its sensor.</translation>
    </message>
    <message>
        <source>Reprise dans</source>
        <translation>Back in</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Inversé</source>
        <translation>Upside down</translation>
    </message>
    <message>
        <source>Paysage</source>
        <translation>Landscape</translation>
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
        <translation>Elements already placed will not be moved automatically and may end up badly framed or off the new paper (%1).</translation>
    </message>
    <message>
        <source>Format refusé : chaque côté du papier doit mesurer plus de 0 mm et la page doit rester dans la taille d&apos;image maximale de l&apos;impression.</source>
        <translation>Format refused: each side of the paper must be longer than 0 mm and the page must stay within the largest print image size.</translation>
    </message>
    <message>
        <source>Photo %1</source>
        <translation>Photo %1</translation>
    </message>
    <message>
        <source>Image Fond</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>Fond Uni</source>
        <translation>Plain background</translation>
    </message>
    <message>
        <source>Écran noir : redémarrer l&apos;appareil photo</source>
        <translation>Black screen: restart the camera</translation>
    </message>
    <message>
        <source>Aucune photo : redémarrer l&apos;appareil photo</source>
        <translation>No photo: restart the camera</translation>
    </message>
    <message>
        <source>Éteindre et rallumer l&apos;appareil photo</source>
        <translation>Turn the camera off and on</translation>
    </message>
    <message>
        <source>Bug d&apos;affichage LivePreview</source>
        <translation>Live preview display bug</translation>
    </message>
    <message>
        <source>Utilisez ces actions pour résoudre automatiquement les problèmes matériels ou logiciels rencontrés par la borne.</source>
        <translation>Use these actions to fix hardware or software problems of the booth automatically.</translation>
    </message>
    <message>
        <source> capturé</source>
        <translation> captured</translation>
    </message>
    <message>
        <source>Événement : </source>
        <translation>Event: </translation>
    </message>
    <message>
        <source>🔴 Lumora – Redémarrage inattendu</source>
        <translation>🔴 Lumora – Unexpected restart</translation>
    </message>
    <message>
        <source>L&apos;app a redémarré sans fermeture propre</source>
        <translation>The app restarted without a clean shutdown</translation>
    </message>
    <message>
        <source>📷 Canon – Déconnexion détectée</source>
        <translation>📷 Canon – Disconnection detected</translation>
    </message>
    <message>
        <source>L&apos;appareil photo s&apos;est déconnecté · Tentative de reconnexion automatique · Événement : </source>
        <translation>The camera disconnected · Reconnecting automatically · Event: </translation>
    </message>
    <message>
        <source>🔴 Canon – Reconnexion impossible</source>
        <translation>🔴 Canon – Cannot reconnect</translation>
    </message>
    <message>
        <source>3 tentatives de reconnexion ont échoué · Intervention manuelle requise · Événement : </source>
        <translation>3 reconnection attempts failed · Manual action needed · Event: </translation>
    </message>
    <message>
        <source>⚙️ Recovery – </source>
        <translation>⚙️ Recovery – </translation>
    </message>
    <message>
        <source> · Événement : </source>
        <translation> · Event: </translation>
    </message>
    <message>
        <source>🛠️ Menu de récupération – </source>
        <translation>🛠️ Recovery menu – </translation>
    </message>
    <message>
        <source>Action lancée depuis l&apos;écran d&apos;accueil · Événement : </source>
        <translation>Action started from the home screen · Event: </translation>
    </message>
    <message>
        <source>🚨 Lumora – Problème signalé</source>
        <translation>🚨 Lumora – Problem reported</translation>
    </message>
    <message>
        <source>Un utilisateur signale que le photobooth ne fonctionne pas · Borne : </source>
        <translation>A user reports that the photo booth is not working · Booth: </translation>
    </message>
    <message>
        <source>🔴 Lumora – Exception fatale</source>
        <translation>🔴 Lumora – Fatal exception</translation>
    </message>
    <message>
        <source>✅ Lumora – Test de connexion</source>
        <translation>✅ Lumora – Connection test</translation>
    </message>
    <message>
        <source>Le monitoring est correctement configuré. Booth : </source>
        <translation>Monitoring is set up correctly. Booth: </translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Reconnecter la caméra</source>
        <translation>Reconnect the camera</translation>
    </message>
    <message>
        <source>Ouvrir le miroir</source>
        <translation>Open the mirror</translation>
    </message>
    <message>
        <source>Relancer le Live View</source>
        <translation>Restart the live view</translation>
    </message>
    <message>
        <source>Alerter l&apos;organisateur</source>
        <translation>Alert the organiser</translation>
    </message>
    <message>
        <source>Démarrage du processus : </source>
        <translation>Starting: </translation>
    </message>
    <message>
        <source>Recherche de l&apos;appareil photo...</source>
        <translation>Looking for the camera...</translation>
    </message>
    <message>
        <source>Ouverture du miroir...</source>
        <translation>Opening the mirror...</translation>
    </message>
    <message>
        <source>Rechargement du Live Preview...</source>
        <translation>Reloading the live preview...</translation>
    </message>
    <message>
        <source>L&apos;organisateur a été prévenu.</source>
        <translation>The organiser has been notified.</translation>
    </message>
    <message>
        <source>Extinction de l&apos;appareil photo via Arduino...</source>
        <translation>Turning the camera off via Arduino...</translation>
    </message>
    <message>
        <source>Allumage de l&apos;appareil photo via Arduino...</source>
        <translation>Turning the camera on via Arduino...</translation>
    </message>
    <message>
        <source>Vérification de la connexion (attente max 10s)...</source>
        <translation>Checking the connection (up to 10s)...</translation>
    </message>
    <message>
        <source>Appareil détecté ! Ouverture du miroir...</source>
        <translation>Camera found! Opening the mirror...</translation>
    </message>
    <message>
        <source>L&apos;APN a bien été redémarré et reconnecté !</source>
        <translation>The camera has been restarted and reconnected!</translation>
    </message>
    <message>
        <source>Cam Link a bien été reconnecté suite à l&apos;ouverture du miroir !</source>
        <translation>Cam Link reconnected after the mirror opened!</translation>
    </message>
    <message>
        <source>Récupération terminée avec succès !</source>
        <translation>Recovery completed successfully!</translation>
    </message>
    <message>
        <source>❌ Échec de la récupération.</source>
        <translation>❌ Recovery failed.</translation>
    </message>
    <message>
        <source>Impossible de rétablir la communication avec la borne.</source>
        <translation>Could not restore communication with the booth.</translation>
    </message>
    <message>
        <source>Aucun flux de mises à jour configuré</source>
        <translation>No update feed set up</translation>
    </message>
    <message>
        <source>Recherche de mises à jour…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <source>Nouvelle version disponible : %1</source>
        <translation>New version available: %1</translation>
    </message>
    <message>
        <source>Lumora est à jour</source>
        <translation>Lumora is up to date</translation>
    </message>
    <message>
        <source>Vérification impossible</source>
        <translation>Check failed</translation>
    </message>
    <message>
        <source>Limite</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Oops... Quelque chose ne s&apos;est pas bien déroulé.
Redémarrage de l&apos;appareil photo en cours...</source>
        <translation>Oops... Something went wrong.
Restarting the camera...</translation>
    </message>
    <message>
        <source>Erreur de la Webcam.</source>
        <translation>Webcam error.</translation>
    </message>
    <message>
        <source>Erreur de modèle.</source>
        <translation>Template error.</translation>
    </message>
    <message>
        <source>Erreur génération d&apos;image.</source>
        <translation>Image creation error.</translation>
    </message>
    <message>
        <source>Identifiants Instagram manquants dans la configuration.</source>
        <translation>Instagram credentials missing from the settings.</translation>
    </message>
    <message>
        <source>Erreur Instagram : </source>
        <translation>Instagram error: </translation>
    </message>
    <message>
        <source>notre page</source>
        <translation>our page</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire l&apos;image temporaire.</source>
        <translation>Could not write the temporary image.</translation>
    </message>
    <message>
        <source>Impossible de relire l&apos;image temporaire.</source>
        <translation>Could not read back the temporary image.</translation>
    </message>
    <message>
        <source>Identifiant de compte Instagram invalide.</source>
        <translation>Invalid Instagram account ID.</translation>
    </message>
    <message>
        <source>Erreur Conteneur</source>
        <translation>Container error</translation>
    </message>
    <message>
        <source>ID de création manquant</source>
        <translation>Creation ID missing</translation>
    </message>
    <message>
        <source>Erreur Publication</source>
        <translation>Publishing error</translation>
    </message>
    <message>
        <source>Connexion à Instagram impossible.</source>
        <translation>Could not connect to Instagram.</translation>
    </message>
    <message>
        <source>Instagram a refusé la requête (HTTP %1).</source>
        <translation>Instagram refused the request (HTTP %1).</translation>
    </message>
    <message>
        <source>Instagram a redirigé la requête ailleurs : elle est refusée.</source>
        <translation>Instagram redirected the request elsewhere: it was refused.</translation>
    </message>
    <message>
        <source>Erreur Statut</source>
        <translation>Status error</translation>
    </message>
    <message>
        <source>Réponse illisible d&apos;Instagram.</source>
        <translation>Unreadable reply from Instagram.</translation>
    </message>
    <message>
        <source>Nouvelle photo depuis la borne Lumora ! 📸✨</source>
        <translation>New photo from the Lumora booth! 📸✨</translation>
    </message>
    <message>
        <source>Instagram a rejeté le format de l&apos;image.</source>
        <translation>Instagram rejected the image format.</translation>
    </message>
    <message>
        <source>Délai d&apos;attente dépassé du côté d&apos;Instagram.</source>
        <translation>Instagram took too long to respond.</translation>
    </message>
    <message>
        <source>Nouvelle animation depuis la borne Lumora ! 🎉✨</source>
        <translation>New animation from the Lumora booth! 🎉✨</translation>
    </message>
    <message>
        <source>Format vidéo rejeté par Instagram.</source>
        <translation>Video format rejected by Instagram.</translation>
    </message>
    <message>
        <source>Délai d&apos;attente dépassé côté Instagram.</source>
        <translation>Instagram timed out.</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;assemblage final.</source>
        <translation>Error during final assembly.</translation>
    </message>
    <message>
        <source>L&apos;appareil photo s&apos;est déconnecté inopinément. L&apos;appareil va redémarrer automatiquement.</source>
        <translation>The camera disconnected unexpectedly. It will restart automatically.</translation>
    </message>
    <message>
        <source>Erreur d&apos;enregistrement : </source>
        <translation>Recording error: </translation>
    </message>
    <message>
        <source>aucune vidéo reçue.</source>
        <translation>no video received.</translation>
    </message>
    <message>
        <source>Erreur : Aucune image générée.</source>
        <translation>Error: no image was created.</translation>
    </message>
    <message>
        <source>Identifiants Instagram manquants.</source>
        <translation>Instagram credentials missing.</translation>
    </message>
    <message>
        <source>L&apos;appareil photo s&apos;est déconnecté et n&apos;a pas pu être relancé automatiquement.</source>
        <translation>The camera disconnected and could not be restarted automatically.</translation>
    </message>
    <message>
        <source>Erreur lors de la création du fichier GIF.</source>
        <translation>Error while creating the GIF file.</translation>
    </message>
    <message>
        <source>Canon non détecté.</source>
        <translation>Canon not detected.</translation>
    </message>
    <message>
        <source>Erreur Webcam.</source>
        <translation>Webcam error.</translation>
    </message>
    <message>
        <source>La capture a pris trop de temps.</source>
        <translation>The capture took too long.</translation>
    </message>
    <message>
        <source>Vérification de la connexion...</source>
        <translation>Checking the connection...</translation>
    </message>
    <message>
        <source>Connexion logicielle en cours...</source>
        <translation>Reconnecting in software...</translation>
    </message>
    <message>
        <source>Redémarrage électrique de l&apos;appareil (Arduino)...</source>
        <translation>Power-cycling the camera (Arduino)...</translation>
    </message>
    <message>
        <source>en Reel</source>
        <translation>as a Reel</translation>
    </message>
    <message>
        <source>Impossible de relire la vidéo exportée.</source>
        <translation>Could not read back the exported video.</translation>
    </message>
    <message>
        <source>L&apos;envoi de la vidéo a pris trop de temps.</source>
        <translation>Sending the video took too long.</translation>
    </message>
    <message>
        <source>Aucune vidéo n&apos;a été reçue.</source>
        <translation>No video was received.</translation>
    </message>
    <message>
        <source>Impossible de lire la piste.</source>
        <translation>Could not read the track.</translation>
    </message>
    <message>
        <source>Erreur d&apos;initialisation.</source>
        <translation>Start-up error.</translation>
    </message>
    <message>
        <source>Erreur de recadrage.</source>
        <translation>Cropping error.</translation>
    </message>
    <message>
        <source>Erreur de sauvegarde.</source>
        <translation>Saving error.</translation>
    </message>
    <message>
        <source>PHOTO</source>
        <translation>PHOTO</translation>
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
        <translation>GUESTBOOK</translation>
    </message>
    <message>
        <source>GALERIE</source>
        <translation>GALLERY</translation>
    </message>
    <message>
        <source>Accès Administrateur</source>
        <translation>Administrator access</translation>
    </message>
    <message>
        <source>Code de déblocage</source>
        <translation>Unlock code</translation>
    </message>
    <message>
        <source>Code de dépannage</source>
        <translation>Troubleshooting code</translation>
    </message>
    <message>
        <source>Code PIN</source>
        <translation>PIN code</translation>
    </message>
    <message>
        <source>Connecté en tant que : </source>
        <translation>Signed in as: </translation>
    </message>
    <message>
        <source>Connexion requise</source>
        <translation>Sign-in needed</translation>
    </message>
    <message>
        <source>La session du compte a été terminée : les photos, suppressions et événements attendent une nouvelle connexion.</source>
        <translation>The account&apos;s session was ended: photos, removals and events wait for a new sign-in.</translation>
    </message>
    <message>
        <source>Se reconnecter au compte</source>
        <translation>Sign in to the account again</translation>
    </message>
    <message>
        <source>Se reconnecter</source>
        <translation>Sign in again</translation>
    </message>
    <message>
        <source>Session du compte terminée (%1) : les photos attendent une nouvelle connexion</source>
        <translation>Account session ended (%1): photos wait for a new sign-in</translation>
    </message>
    <message>
        <source>Invité</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Aucun microphone disponible.</source>
        <translation>No microphone available.</translation>
    </message>
    <message>
        <source>Aucun son enregistré.</source>
        <translation>No sound was recorded.</translation>
    </message>
    <message>
        <source>Le son n&apos;a pas pu être ajouté à la vidéo.</source>
        <translation>The sound could not be added to the video.</translation>
    </message>
    <message>
        <source>Connexion vidéo introuvable.</source>
        <translation>Video connection not found.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement vidéo ne s&apos;est pas terminé.</source>
        <translation>The video recording did not finish.</translation>
    </message>
    <message>
        <source>Impossible de démarrer l&apos;enregistrement EVF.</source>
        <translation>Could not start the EVF recording.</translation>
    </message>
    <message>
        <source>Aucune image reçue, aucun clip enregistré.</source>
        <translation>No frames received, no clip recorded.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement EVF a échoué.</source>
        <translation>The EVF recording failed.</translation>
    </message>
    <message>
        <source>Blanc</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Gris</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Nuit</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Commencer le Boomerang</source>
        <translation>Start the Boomerang</translation>
    </message>
    <message>
        <source>Création du Boomerang avec le design...</source>
        <translation>Creating your Boomerang with the design...</translation>
    </message>
    <message>
        <source>Récupérez votre Boomerang</source>
        <translation>Get your Boomerang</translation>
    </message>
    <message>
        <source>Supprimer ce Boomerang ?</source>
        <translation>Delete this Boomerang?</translation>
    </message>
    <message>
        <source>Commencer l&apos;animation</source>
        <translation>Start the animation</translation>
    </message>
    <message>
        <source>Prise %1 sur %2</source>
        <translation>Shot %1 of %2</translation>
    </message>
    <message>
        <source>Capture...</source>
        <translation>Capturing...</translation>
    </message>
    <message>
        <source>Intégration dans le design...</source>
        <translation>Adding to the design...</translation>
    </message>
    <message>
        <source>Sourire... Et parlez FORT !</source>
        <translation>Smile... And speak UP!</translation>
    </message>
    <message>
        <source>Mise sous pli de votre message...</source>
        <translation>Sealing your message...</translation>
    </message>
    <message>
        <source>Supprimer ce GIF ?</source>
        <translation>Delete this GIF?</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer cette animation ?
Cette action est irréversible et le fichier sera effacé de la galerie.</source>
        <translation>Are you sure you want to delete this animation?
This cannot be undone and the file will be removed from the gallery.</translation>
    </message>
    <message>
        <source>Choisissez un filtre</source>
        <translation>Choose a filter</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Votre animation a été publiée ! 🎉</source>
        <translation>Your animation has been posted! 🎉</translation>
    </message>
    <message>
        <source>afin de visualiser votre vidéo !
Likez et abonnez-vous pour suivre toutes nos aventures 🚀</source>
        <translation>to watch your video!
Like and follow us for all our adventures 🚀</translation>
    </message>
    <message>
        <source>Voulez-vous reprendre une autre animation avec les mêmes informations ou quitter la session ?</source>
        <translation>Would you like to make another animation with the same details, or end the session?</translation>
    </message>
    <message>
        <source>Autre animation</source>
        <translation>Another animation</translation>
    </message>
    <message>
        <source>Récupérez votre GIF</source>
        <translation>Get your GIF</translation>
    </message>
    <message>
        <source>Vérification de l&apos;appareil photo</source>
        <translation>Checking the camera</translation>
    </message>
    <message>
        <source>Appareil photo injoignable</source>
        <translation>Camera unreachable</translation>
    </message>
    <message>
        <source>Veuillez éteindre et rallumer le Canon manuellement, puis vérifier le câble USB.</source>
        <translation>Please switch the Canon off and on again by hand, then check the USB cable.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Boomerang %1 sur %2</source>
        <translation>Boomerang %1 of %2</translation>
    </message>
    <message>
        <source>BOUGEZ ! BOOMERANG !</source>
        <translation>MOVE! BOOMERANG!</translation>
    </message>
    <message>
        <source>Enregistrement en cours... Faites les fous !</source>
        <translation>Recording... Go wild!</translation>
    </message>
    <message>
        <source>Extraction...</source>
        <translation>Extracting...</translation>
    </message>
    <message>
        <source>Livre d&apos;Or Vidéo</source>
        <translation>Video Guestbook</translation>
    </message>
    <message>
        <source>Laissez un message secret aux mariés ! 🤫</source>
        <translation>Leave a secret message for the newlyweds! 🤫</translation>
    </message>
    <message>
        <source>Quel est votre prénom ?</source>
        <translation>What is your first name?</translation>
    </message>
    <message>
        <source>Modifier le prénom</source>
        <translation>Change the name</translation>
    </message>
    <message>
        <source>Prenez le micro et parlez pour tester votre voix :</source>
        <translation>Take the microphone and speak to test your voice:</translation>
    </message>
    <message>
        <source>ENREGISTREMENT</source>
        <translation>RECORDING</translation>
    </message>
    <message>
        <source>Terminer le message</source>
        <translation>Finish the message</translation>
    </message>
    <message>
        <source>Merci %1 ! ❤️</source>
        <translation>Thank you %1! ❤️</translation>
    </message>
    <message>
        <source>Votre message vidéo a été envoyé en toute
confidentialité dans le livre d&apos;or numérique.</source>
        <translation>Your video message has been sent
privately to the digital guestbook.</translation>
    </message>
    <message>
        <source>En cliquant sur Publier, vous donnez votre accord pour que cette vidéo soit diffusée publiquement %1 sur le compte :</source>
        <translation>By tapping Publish, you agree to this video being shown publicly %1 on the account:</translation>
    </message>
    <message>
        <source>Erreur vidéo : </source>
        <translation>Video error: </translation>
    </message>
    <message>
        <source>Préparez-vous, %1 !</source>
        <translation>Get ready, %1!</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1 : %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>%1 copies sur %2 : limite atteinte</source>
        <translation>%1 copies of %2: limit reached</translation>
    </message>
    <message>
        <source>L&apos;imprimante est à l&apos;arrêt.</source>
        <translation>The printer is stopped.</translation>
    </message>
    <message>
        <source>Rien n&apos;a été imprimé.</source>
        <translation>Nothing was printed.</translation>
    </message>
    <message>
        <source>Caméra simulée</source>
        <translation>Simulated camera</translation>
    </message>
    <message>
        <source>Suppression de votre compte…</source>
        <translation>Deleting your account…</translation>
    </message>
    <message>
        <source>Ne fermez pas l&apos;application.</source>
        <translation>Do not close the application.</translation>
    </message>
    <message>
        <source>Supprimer votre compte ?</source>
        <translation>Delete your account?</translation>
    </message>
    <message>
        <source>Cette action est irréversible.</source>
        <translation>This cannot be undone.</translation>
    </message>
    <message>
        <source>Vos événements, photos et vidéos sont effacés de nos serveurs.</source>
        <translation>Your events, photos and videos are erased from our servers.</translation>
    </message>
    <message>
        <source>Vos galeries en ligne et leurs QR codes cessent de fonctionner.</source>
        <translation>Your online galleries and their QR codes stop working.</translation>
    </message>
    <message>
        <source>Aucune récupération n&apos;est possible, même en nous contactant.</source>
        <translation>Nothing can be recovered, not even by contacting us.</translation>
    </message>
    <message>
        <source>Je comprends que cette suppression est définitive.</source>
        <translation>I understand that this deletion is permanent.</translation>
    </message>
    <message>
        <source>Supprimer définitivement mon compte</source>
        <translation>Delete my account permanently</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Email Address</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Forgot Password?</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <source>Créer un compte</source>
        <translation>Create an account</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Continue as Guest</source>
        <translation>Continue as Guest</translation>
    </message>
    <message>
        <source>Retour à la connexion</source>
        <translation>Back to sign-in</translation>
    </message>
    <message>
        <source>REJOINDRE LUMORA</source>
        <translation>JOIN LUMORA</translation>
    </message>
    <message>
        <source>Prénom *</source>
        <translation>First name *</translation>
    </message>
    <message>
        <source>Nom *</source>
        <translation>Last name *</translation>
    </message>
    <message>
        <source>Email *</source>
        <translation>Email *</translation>
    </message>
    <message>
        <source>Mot de passe *</source>
        <translation>Password *</translation>
    </message>
    <message>
        <source>Min. 10 caractères, avec majuscule, minuscule et chiffre.</source>
        <translation>At least 10 characters, with an upper-case letter, a lower-case letter and a digit.</translation>
    </message>
    <message>
        <source>Nom de l&apos;entreprise (facultatif)</source>
        <translation>Company name (optional)</translation>
    </message>
    <message>
        <source>Langue de communication *</source>
        <translation>Communication language *</translation>
    </message>
    <message>
        <source>Les emails automatiques du compte, comme l&apos;email de bienvenue, vous sont envoyés dans cette langue.</source>
        <translation>The account&apos;s automated emails, such as the welcome email, are sent to you in this language.</translation>
    </message>
    <message>
        <source>Créer mon compte</source>
        <translation>Create my account</translation>
    </message>
    <message>
        <source>Déjà inscrit ? Se connecter</source>
        <translation>Already registered? Sign in</translation>
    </message>
    <message>
        <source>Email ou mot de passe incorrect, ou connexion internet requise pour la 1ère connexion.</source>
        <translation>Wrong email or password, or an internet connection is needed for the first sign-in.</translation>
    </message>
    <message>
        <source>Email ou mot de passe incorrect.</source>
        <translation>Wrong email or password.</translation>
    </message>
    <message>
        <source>Mode Hors-Ligne</source>
        <translation>Offline mode</translation>
    </message>
    <message>
        <source>Veuillez remplir tous les champs.</source>
        <translation>Please fill in all fields.</translation>
    </message>
    <message>
        <source>Veuillez d&apos;abord saisir votre adresse email.</source>
        <translation>Please enter your email address first.</translation>
    </message>
    <message>
        <source>Si cet email existe, un lien de réinitialisation a été envoyé.</source>
        <translation>If this email exists, a reset link has been sent.</translation>
    </message>
    <message>
        <source>Erreur réseau lors de la demande.</source>
        <translation>Network error during the request.</translation>
    </message>
    <message>
        <source>Veuillez remplir tous les champs obligatoires.</source>
        <translation>Please fill in all required fields.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 10 caractères, avec une majuscule, une minuscule et un chiffre.</source>
        <translation>The password must have at least 10 characters, with an upper-case letter, a lower-case letter and a digit.</translation>
    </message>
    <message>
        <source>Veuillez accepter les CGU et la politique de confidentialité pour continuer.</source>
        <translation>Please accept the terms of use and the privacy policy to continue.</translation>
    </message>
    <message>
        <source>Erreur lors de la création du compte : %1</source>
        <translation>Error while creating the account: %1</translation>
    </message>
    <message>
        <source>le serveur ne répond pas, vérifiez la connexion internet</source>
        <translation>the server does not answer, check the internet connection</translation>
    </message>
    <message>
        <source>un compte existe déjà pour cette adresse e-mail</source>
        <translation>an account already exists for this email address</translation>
    </message>
    <message>
        <source>adresse e-mail refusée par le serveur</source>
        <translation>email address refused by the server</translation>
    </message>
    <message>
        <source>mot de passe jugé trop faible par le serveur</source>
        <translation>password judged too weak by the server</translation>
    </message>
    <message>
        <source>le serveur n&apos;accepte pas de nouveaux comptes</source>
        <translation>the server accepts no new accounts</translation>
    </message>
    <message>
        <source>trop de demandes, réessayez dans quelques minutes</source>
        <translation>too many requests, try again in a few minutes</translation>
    </message>
    <message>
        <source>Compte créé ! Vérifiez votre email pour confirmer votre inscription, puis connectez-vous.</source>
        <translation>Account created! Check your email to confirm your registration, then sign in.</translation>
    </message>
    <message>
        <source>Réponse illisible du serveur.</source>
        <translation>Unreadable answer from the server.</translation>
    </message>
    <message>
        <source>J&apos;accepte les &lt;a href=&quot;%1&quot;&gt;CGU&lt;/a&gt; et la &lt;a href=&quot;%2&quot;&gt;politique de confidentialité&lt;/a&gt; de Lumora.</source>
        <translation>I accept Lumora&apos;s &lt;a href=&quot;%1&quot;&gt;terms of use&lt;/a&gt; and &lt;a href=&quot;%2&quot;&gt;privacy policy&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier local ou fichier introuvable sur le disque.</source>
        <translation>The local file cannot be read or is missing from the disk.</translation>
    </message>
    <message>
        <source>Tentative de reconnexion automatique...</source>
        <translation>Reconnecting automatically...</translation>
    </message>
    <message>
        <source>Le fichier « %1 » dépasse 100 Mo et ne peut pas être envoyé.</source>
        <translation>The file “%1” is larger than 100 MB and cannot be sent.</translation>
    </message>
    <message>
        <source>Connectez-vous à votre compte Lumora pour synchroniser vos événements.</source>
        <translation>Sign in to your Lumora account to sync your events.</translation>
    </message>
    <message>
        <source>L&apos;événement est introuvable dans le cloud.</source>
        <translation>The event cannot be found in the cloud.</translation>
    </message>
    <message>
        <source>Le bundle d&apos;événement est corrompu ou illisible.</source>
        <translation>The event bundle is corrupted or unreadable.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier des fichiers importés.</source>
        <translation>The folder for imported files cannot be created.</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Refroidissement &amp; Température</source>
        <translation>Cooling &amp; Temperature</translation>
    </message>
    <message>
        <source>Température interne :</source>
        <translation>Internal temperature:</translation>
    </message>
    <message>
        <source>En attente...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>Contrôle Ventilateurs :</source>
        <translation>Fan control:</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>MANUEL</source>
        <translation>MANUAL</translation>
    </message>
    <message>
        <source>Vitesse forcée :</source>
        <translation>Forced speed:</translation>
    </message>
    <message>
        <source>Aucune liaison avec l&apos;Arduino : les ventilateurs ne peuvent pas être commandés.</source>
        <translation>No link to the Arduino: the fans cannot be controlled.</translation>
    </message>
    <message>
        <source>Actions Manuelles Avancées</source>
        <translation>Advanced Manual Actions</translation>
    </message>
    <message>
        <source>Ouvrir Miroir</source>
        <translation>Open Mirror</translation>
    </message>
    <message>
        <source>Forcer Refroid.</source>
        <translation>Force Cooling</translation>
    </message>
    <message>
        <source>Reconnect. Cam</source>
        <translation>Reconnect Cam</translation>
    </message>
    <message>
        <source>Relancer LiveView</source>
        <translation>Restart LiveView</translation>
    </message>
    <message>
        <source>Forcer Cloud</source>
        <translation>Force Cloud</translation>
    </message>
    <message>
        <source>Dossier Photos</source>
        <translation>Photos Folder</translation>
    </message>
    <message>
        <source>Allumer APN</source>
        <translation>Camera On</translation>
    </message>
    <message>
        <source>Éteindre APN</source>
        <translation>Camera Off</translation>
    </message>
    <message>
        <source>Reboot APN</source>
        <translation>Reboot Camera</translation>
    </message>
    <message>
        <source>Zone sensible</source>
        <translation>Sensitive zone</translation>
    </message>
    <message>
        <source>Ces actions interrompent immédiatement la session en cours.</source>
        <translation>These actions immediately interrupt the current session.</translation>
    </message>
    <message>
        <source>Relancer App</source>
        <translation>Relaunch App</translation>
    </message>
    <message>
        <source>Redémarrer l&apos;ordinateur</source>
        <translation>Restart the computer</translation>
    </message>
    <message>
        <source>Éteindre l&apos;ordinateur</source>
        <translation>Shut down the computer</translation>
    </message>
    <message>
        <source>L&apos;application va se fermer et relancer immédiatement -- toute capture en cours sera perdue.</source>
        <translation>The app will close and relaunch immediately -- any capture in progress will be lost.</translation>
    </message>
    <message>
        <source>L&apos;ordinateur va redémarrer immédiatement -- le kiosque sera hors service le temps du redémarrage.</source>
        <translation>The computer will restart immediately -- the kiosk will be out of service while it restarts.</translation>
    </message>
    <message>
        <source>L&apos;ordinateur va s&apos;éteindre immédiatement -- il faudra le rallumer manuellement.</source>
        <translation>The computer will shut down immediately -- it will have to be switched on again by hand.</translation>
    </message>
    <message>
        <source>👁️ Commande d&apos;ouverture du miroir (Canon) envoyée.</source>
        <translation>👁️ Mirror open command (Canon) sent.</translation>
    </message>
    <message>
        <source>❄️ Mode refroidissement de 5 minutes activé.</source>
        <translation>❄️ 5-minute cooling mode activated.</translation>
    </message>
    <message>
        <source>❄️ Refroidissement de 5 minutes demandé : il démarrera à la fermeture du panneau admin.</source>
        <translation>❄️ 5-minute cooling requested: it will start when the admin panel closes.</translation>
    </message>
    <message>
        <source>⚠️ Le refroidissement n&apos;a pas pu démarrer : une pause se termine en ce moment.</source>
        <translation>⚠️ Cooling could not start: a pause is ending right now.</translation>
    </message>
    <message>
        <source>🔄 Recherche d&apos;appareils lancée.</source>
        <translation>🔄 Device search started.</translation>
    </message>
    <message>
        <source>📺 Relance du Live View en cours...</source>
        <translation>📺 Restarting the Live View...</translation>
    </message>
    <message>
        <source>☁️ Synchronisation forcée.</source>
        <translation>☁️ Sync forced.</translation>
    </message>
    <message>
        <source>⚠️ Le dossier n&apos;a pas pu être ouvert : %1</source>
        <translation>⚠️ The folder could not be opened: %1</translation>
    </message>
    <message>
        <source>🟢 APN Allumé.</source>
        <translation>🟢 Camera switched on.</translation>
    </message>
    <message>
        <source>⚫ APN Éteint.</source>
        <translation>⚫ Camera switched off.</translation>
    </message>
    <message>
        <source>🔄 Redémarrage APN lancé (3s).</source>
        <translation>🔄 Camera restart started (3s).</translation>
    </message>
    <message>
        <source>⚠️ Aucune liaison avec l&apos;Arduino : la commande n&apos;a pas été envoyée.</source>
        <translation>⚠️ No link to the Arduino: the command was not sent.</translation>
    </message>
    <message>
        <source>⚠️ La nouvelle instance n&apos;a pas pu démarrer : l&apos;application continue.</source>
        <translation>⚠️ The new instance could not start: the app keeps running.</translation>
    </message>
    <message>
        <source>⚠️ Le système a refusé de redémarrer l&apos;ordinateur.</source>
        <translation>⚠️ The system refused to restart the computer.</translation>
    </message>
    <message>
        <source>⚠️ Le système a refusé d&apos;éteindre l&apos;ordinateur.</source>
        <translation>⚠️ The system refused to shut down the computer.</translation>
    </message>
    <message>
        <source>Langue de l&apos;application</source>
        <translation>App language</translation>
    </message>
    <message>
        <source>S&apos;applique à l&apos;admin et aux écrans des invités, après redémarrage de l&apos;app</source>
        <translation>Applies to the admin and guest screens after the app restarts</translation>
    </message>
    <message>
        <source>Redémarrer l&apos;application ?</source>
        <translation>Restart the app?</translation>
    </message>
    <message>
        <source>La nouvelle langue s&apos;applique au redémarrage. Toute capture en cours sera perdue.</source>
        <translation>The new language applies after the restart. Any capture in progress will be lost.</translation>
    </message>
    <message>
        <source>Redémarrer</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>LUMORA ADMIN</source>
        <translation>LUMORA ADMIN</translation>
    </message>
    <message>
        <source>Développer le menu</source>
        <translation>Expand the menu</translation>
    </message>
    <message>
        <source>Réduire le menu</source>
        <translation>Collapse the menu</translation>
    </message>
    <message>
        <source>Changer d&apos;événement</source>
        <translation>Change event</translation>
    </message>
    <message>
        <source>Fermer l&apos;Admin</source>
        <translation>Close admin</translation>
    </message>
    <message>
        <source>Fermer et retourner au Photobooth</source>
        <translation>Close and return to the photo booth</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Tableau de Bord Système</source>
        <translation>System dashboard</translation>
    </message>
    <message>
        <source>Événement Actif</source>
        <translation>Active event</translation>
    </message>
    <message>
        <source>Appareil Photo</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Contrôleur Matériel</source>
        <translation>Hardware controller</translation>
    </message>
    <message>
        <source>Webcam &amp; Live View</source>
        <translation>Webcam &amp; live view</translation>
    </message>
    <message>
        <source>Imprimantes</source>
        <translation>Printers</translation>
    </message>
    <message>
        <source>Moniteur Externe</source>
        <translation>External monitor</translation>
    </message>
    <message>
        <source>Écran d&apos;Accueil</source>
        <translation>Home screen</translation>
    </message>
    <message>
        <source>Écran de Veille</source>
        <translation>Screensaver</translation>
    </message>
    <message>
        <source>Modèles d&apos;Impression</source>
        <translation>Print templates</translation>
    </message>
    <message>
        <source>Boutons &amp; Capture</source>
        <translation>Buttons &amp; capture</translation>
    </message>
    <message>
        <source>Options de Partage</source>
        <translation>Sharing options</translation>
    </message>
    <message>
        <source>Cloud &amp; QR Code</source>
        <translation>Cloud &amp; QR code</translation>
    </message>
    <message>
        <source>Récolte de Données (B2B)</source>
        <translation>Data collection (B2B)</translation>
    </message>
    <message>
        <source>Tableau de Bord &amp; Santé</source>
        <translation>Dashboard &amp; health</translation>
    </message>
    <message>
        <source>Monitoring à Distance</source>
        <translation>Remote monitoring</translation>
    </message>
    <message>
        <source>Synchronisation des événements</source>
        <translation>Event sync</translation>
    </message>
    <message>
        <source>Mon Compte &amp; Abonnement</source>
        <translation>My account &amp; subscription</translation>
    </message>
    <message>
        <source>📅 CONFIGURATION</source>
        <translation>📅 SETUP</translation>
    </message>
    <message>
        <source>📸 MATÉRIEL &amp; CAPTURE</source>
        <translation>📸 HARDWARE &amp; CAPTURE</translation>
    </message>
    <message>
        <source>🎨 INTERFACE &amp; DESIGN</source>
        <translation>🎨 INTERFACE &amp; DESIGN</translation>
    </message>
    <message>
        <source>🚀 EXPÉRIENCE INVITÉ</source>
        <translation>🚀 GUEST EXPERIENCE</translation>
    </message>
    <message>
        <source>⚙️ SUPERVISION</source>
        <translation>⚙️ SUPERVISION</translation>
    </message>
    <message>
        <source>👤 MON COMPTE</source>
        <translation>👤 MY ACCOUNT</translation>
    </message>
    <message>
        <source>Illimité</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>tirages max</source>
        <translation>prints max</translation>
    </message>
    <message>
        <source>aucune limite appliquée</source>
        <translation>no limit applied</translation>
    </message>
    <message>
        <source>Réglages avancés</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Canon DSLR (Haute Résolution) - Recommandé</source>
        <translation>Canon DSLR (high resolution) - recommended</translation>
    </message>
    <message>
        <source>Sony Alpha / FX (Haute Résolution)</source>
        <translation>Sony Alpha / FX (high resolution)</translation>
    </message>
    <message>
        <source>Webcam (intégrée, USB, Elgato, etc.)</source>
        <translation>Webcam (built-in, USB, Elgato, etc.)</translation>
    </message>
    <message>
        <source>Appareil Canon détecté (PTP USB)</source>
        <translation>Canon camera detected (PTP USB)</translation>
    </message>
    <message>
        <source>Aucun Canon détecté</source>
        <translation>No Canon detected</translation>
    </message>
    <message>
        <source>Sony Alpha connecté</source>
        <translation>Sony Alpha connected</translation>
    </message>
    <message>
        <source>Aucun Sony détecté</source>
        <translation>No Sony detected</translation>
    </message>
    <message>
        <source>Connecter l&apos;IP</source>
        <translation>Connect to IP</translation>
    </message>
    <message>
        <source>Scanner le réseau</source>
        <translation>Scan the network</translation>
    </message>
    <message>
        <source>Aucune webcam détectée</source>
        <translation>No webcam detected</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Vitesse (Shutter)</source>
        <translation>Shutter speed</translation>
    </message>
    <message>
        <source>Ouverture (Focal)</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Balance des Blancs</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Canon Prêt</source>
        <translation>Canon ready</translation>
    </message>
    <message>
        <source>Aucun Canon</source>
        <translation>No Canon</translation>
    </message>
    <message>
        <source>Sony Prêt</source>
        <translation>Sony ready</translation>
    </message>
    <message>
        <source>Aucun Sony</source>
        <translation>No Sony</translation>
    </message>
    <message>
        <source>Webcam Active</source>
        <translation>Webcam active</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Taille : %1 x %2 pixels</source>
        <translation>Size: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Adresse IP invalide : saisissez quatre nombres de 0 à 255 séparés par des points.</source>
        <translation>Invalid IP address: enter four numbers from 0 to 255 separated by dots.</translation>
    </message>
    <message>
        <source>Aucun port détecté</source>
        <translation>No port detected</translation>
    </message>
    <message>
        <source>Angle 1: </source>
        <translation>Angle 1: </translation>
    </message>
    <message>
        <source>Angle 2: </source>
        <translation>Angle 2: </translation>
    </message>
    <message>
        <source>Angle: </source>
        <translation>Angle: </translation>
    </message>
    <message>
        <source>Aucune caméra détectée</source>
        <translation>No camera detected</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Le fichier choisi est introuvable.</source>
        <translation>The chosen file cannot be found.</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est ni une image ni une vidéo.</source>
        <translation>This file is neither an image nor a video.</translation>
    </message>
    <message>
        <source>La copie du fichier a échoué.</source>
        <translation>Copying the file failed.</translation>
    </message>
    <message>
        <source>Routage de la Capture</source>
        <translation>Capture routing</translation>
    </message>
    <message>
        <source>Quelle caméra utiliser pour les modes Photo et GIF ?</source>
        <translation>Which camera should the Photo and GIF modes use?</translation>
    </message>
    <message>
        <source>Sélectionnez l&apos;appareil Canon :</source>
        <translation>Select the Canon camera:</translation>
    </message>
    <message>
        <source>Sélectionnez l&apos;appareil Sony :</source>
        <translation>Select the Sony camera:</translation>
    </message>
    <message>
        <source>Utiliser une IP fixe (Réseau Wi-Fi)</source>
        <translation>Use a fixed IP (Wi-Fi network)</translation>
    </message>
    <message>
        <source>Adresse IP :</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>Si le scan automatique ne trouve rien, vérifiez que le pare-feu de l&apos;ordinateur (nftables, ufw ou firewalld) laisse passer le réseau local.</source>
        <translation>If the automatic scan finds nothing, check that the computer&apos;s firewall (nftables, ufw or firewalld) lets the local network through.</translation>
    </message>
    <message>
        <source>Sélectionnez la Webcam à utiliser :</source>
        <translation>Select the webcam to use:</translation>
    </message>
    <message>
        <source>Réglages Appareil Photo (Mode M)</source>
        <translation>Camera settings (M mode)</translation>
    </message>
    <message>
        <source>Optionnel -- l&apos;appareil fonctionne aussi très bien en automatique</source>
        <translation>Optional -- the camera also works very well in automatic mode</translation>
    </message>
    <message>
        <source>Réglages manuels (ISO, vitesse, ouverture...)</source>
        <translation>Manual settings (ISO, shutter, aperture...)</translation>
    </message>
    <message>
        <source>Connectez l&apos;appareil photo Canon pour modifier les réglages.</source>
        <translation>Connect the Canon camera to change the settings.</translation>
    </message>
    <message>
        <source>Test de Capture</source>
        <translation>Capture test</translation>
    </message>
    <message>
        <source>Capture en cours...</source>
        <translation>Capturing...</translation>
    </message>
    <message>
        <source>Prendre une photo de test</source>
        <translation>Take a test photo</translation>
    </message>
    <message>
        <source>Dernière photo capturée :</source>
        <translation>Last photo captured:</translation>
    </message>
    <message>
        <source>Contrôleur Matériel (Arduino)</source>
        <translation>Hardware controller (Arduino)</translation>
    </message>
    <message>
        <source>Activer la connexion Arduino</source>
        <translation>Enable the Arduino connection</translation>
    </message>
    <message>
        <source>Permet le contrôle de l&apos;alimentation, des ventilateurs et des LED externes.</source>
        <translation>Controls the power supply, the fans and external LEDs.</translation>
    </message>
    <message>
        <source>Device USB :</source>
        <translation>USB device:</translation>
    </message>
    <message>
        <source>Connecter</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Calibration du Servomoteur</source>
        <translation>Servo calibration</translation>
    </message>
    <message>
        <source>Réglage initial uniquement -- inutile au quotidien</source>
        <translation>Initial setup only -- not needed day to day</translation>
    </message>
    <message>
        <source>Ajuster les angles du moteur</source>
        <translation>Adjust the motor angles</translation>
    </message>
    <message>
        <source>Ajustez les angles du moteur en temps réel. Le moteur reste endormi au démarrage et attend vos ordres.</source>
        <translation>Adjust the motor angles live. The motor stays asleep at start-up and waits for your orders.</translation>
    </message>
    <message>
        <source>Position OFF (2 temps)</source>
        <translation>OFF position (2 steps)</translation>
    </message>
    <message>
        <source>Position ON (3 temps)</source>
        <translation>ON position (3 steps)</translation>
    </message>
    <message>
        <source>Position VIDEO (1 temps)</source>
        <translation>VIDEO position (1 step)</translation>
    </message>
    <message>
        <source>Tester OFF</source>
        <translation>Test OFF</translation>
    </message>
    <message>
        <source>Tester ON</source>
        <translation>Test ON</translation>
    </message>
    <message>
        <source>Tester VIDÉO</source>
        <translation>Test VIDEO</translation>
    </message>
    <message>
        <source>Refroidissement Capteur</source>
        <translation>Sensor cooling</translation>
    </message>
    <message>
        <source>Activer les pauses automatiques (Anti-surchauffe)</source>
        <translation>Enable automatic pauses (overheating protection)</translation>
    </message>
    <message>
        <source>Bloque l&apos;écran pour laisser le capteur refroidir lors des longs événements.</source>
        <translation>Blocks the screen so the sensor can cool down during long events.</translation>
    </message>
    <message>
        <source>Méthode de refroidissement :</source>
        <translation>Cooling method:</translation>
    </message>
    <message>
        <source>Miroir Canon Uniquement</source>
        <translation>Canon mirror only</translation>
    </message>
    <message>
        <source>Miroir + Arduino (Alim &amp; Ventilos)</source>
        <translation>Mirror + Arduino (power &amp; fans)</translation>
    </message>
    <message>
        <source>⚠️ Attention : Activez la connexion Arduino dans l&apos;onglet Contrôleur Matériel pour utiliser ce mode.</source>
        <translation>⚠️ Warning: enable the Arduino connection in the Hardware controller tab to use this mode.</translation>
    </message>
    <message>
        <source>Intervalles réguliers</source>
        <translation>Regular intervals</translation>
    </message>
    <message>
        <source>Heures fixes</source>
        <translation>Fixed times</translation>
    </message>
    <message>
        <source>Fréquence :</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Durée :</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Pauses programmées :</source>
        <translation>Scheduled pauses:</translation>
    </message>
    <message>
        <source>À</source>
        <translation>At</translation>
    </message>
    <message>
        <source>pendant</source>
        <translation>for</translation>
    </message>
    <message>
        <source>Ajouter une pause horaire</source>
        <translation>Add a timed pause</translation>
    </message>
    <message>
        <source>Live View Canon EVF</source>
        <translation>Canon EVF live view</translation>
    </message>
    <message>
        <source>Utiliser le capteur Canon directement (sans carte d&apos;acquisition Elgato)</source>
        <translation>Use the Canon sensor directly (without an Elgato capture card)</translation>
    </message>
    <message>
        <source>Active le flux JPEG via USB depuis le capteur de l&apos;appareil (EVF). Lorsqu&apos;actif, l&apos;entrée HDMI/Elgato n&apos;est plus utilisée. L&apos;appareil doit être en mode Live View.</source>
        <translation>Turns on the JPEG stream over USB from the camera&apos;s sensor (EVF). While on, the HDMI/Elgato input is no longer used. The camera must be in Live View mode.</translation>
    </message>
    <message>
        <source>EVF actif — flux en cours</source>
        <translation>EVF active — streaming</translation>
    </message>
    <message>
        <source>EVF configuré — en attente de connexion caméra</source>
        <translation>EVF set up — waiting for the camera to connect</translation>
    </message>
    <message>
        <source>Source Vidéo</source>
        <translation>Video source</translation>
    </message>
    <message>
        <source>Périphérique de capture</source>
        <translation>Capture device</translation>
    </message>
    <message>
        <source>Le Live View Elgato/Webcam est désactivé — l&apos;aperçu ci-dessous affiche le flux Canon EVF.</source>
        <translation>The Elgato/webcam live view is off — the preview below shows the Canon EVF stream.</translation>
    </message>
    <message>
        <source>Activer le Preview</source>
        <translation>Start the preview</translation>
    </message>
    <message>
        <source>Désactiver</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Aucun signal</source>
        <translation>No signal</translation>
    </message>
    <message>
        <source>Zoom de l&apos;image (Correction bandes noires)</source>
        <translation>Image zoom (removes black bands)</translation>
    </message>
    <message>
        <source>Orientation &amp; Affichage</source>
        <translation>Orientation &amp; display</translation>
    </message>
    <message>
        <source>Rotation du Live View (Mode Portrait)</source>
        <translation>Rotate the live view (portrait mode)</translation>
    </message>
    <message>
        <source>Inverser la caméra (Si tête en bas)</source>
        <translation>Flip the camera (if upside down)</translation>
    </message>
    <message>
        <source>Inverser l&apos;effet Miroir (Flop Horizontal)</source>
        <translation>Reverse the mirror effect (horizontal flip)</translation>
    </message>
    <message>
        <source>Corrige la perception miroir perturbante de certains reflex (Canon/Sony).</source>
        <translation>Corrects the confusing mirror image of some DSLRs (Canon/Sony).</translation>
    </message>
    <message>
        <source>Remplir tout l&apos;écran (Couper les bords)</source>
        <translation>Fill the whole screen (crop the edges)</translation>
    </message>
    <message>
        <source>Choisir une image ou une vidéo</source>
        <translation>Choose an image or a video</translation>
    </message>
    <message>
        <source>Images et vidéos</source>
        <translation>Images and videos</translation>
    </message>
    <message>
        <source>Activation &amp; Écran</source>
        <translation>Activation &amp; screen</translation>
    </message>
    <message>
        <source>Activer le Diaporama Externe</source>
        <translation>Enable the external slideshow</translation>
    </message>
    <message>
        <source>Sélection de l&apos;écran cible :</source>
        <translation>Target screen:</translation>
    </message>
    <message>
        <source>Format Portrait (Écran tourné à 90°)</source>
        <translation>Portrait format (screen turned 90°)</translation>
    </message>
    <message>
        <source>Défilement des médias :</source>
        <translation>Media rotation:</translation>
    </message>
    <message>
        <source>Insertion d&apos;une Image/Pub</source>
        <translation>Insert an image/ad</translation>
    </message>
    <message>
        <source>Affiche un média personnalisé (ex: promo, annonce) dans la boucle du diaporama.</source>
        <translation>Shows a custom media item (e.g. a promotion or announcement) in the slideshow loop.</translation>
    </message>
    <message>
        <source>Importer l&apos;image/vidéo</source>
        <translation>Import the image/video</translation>
    </message>
    <message>
        <source>✅ Actif</source>
        <translation>✅ Active</translation>
    </message>
    <message>
        <source>Apparaît toutes les :</source>
        <translation>Appears every:</translation>
    </message>
    <message>
        <source>Branding (Overlay Périodique)</source>
        <translation>Branding (periodic overlay)</translation>
    </message>
    <message>
        <source>Ajoutez un logo ou une vidéo (PNG/MP4 transparent) qui apparaîtra en superposition toutes les X secondes.</source>
        <translation>Add a logo or a video (transparent PNG/MP4) that appears as an overlay every X seconds.</translation>
    </message>
    <message>
        <source>Importer le branding</source>
        <translation>Import the branding</translation>
    </message>
    <message>
        <source>Fréquence d&apos;apparition :</source>
        <translation>Shown every:</translation>
    </message>
    <message>
        <source>Choisir…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Statut de Synchronisation</source>
        <translation>Sync status</translation>
    </message>
    <message>
        <source>État réseau</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Attente</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Bloqués</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Cloud (Event)</source>
        <translation>Cloud (event)</translation>
    </message>
    <message>
        <source>Forcer la synchronisation</source>
        <translation>Force sync</translation>
    </message>
    <message>
        <source>Cliquez ici si la connexion vient de revenir.</source>
        <translation>Tap here if the connection has just come back.</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Détail de la file d&apos;attente (%1)</source>
        <translation>Queue details (%1)</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Bloqué</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>En cours (%1/3)</source>
        <translation>In progress (%1/3)</translation>
    </message>
    <message>
        <source>Réessayer tous les fichiers bloqués</source>
        <translation>Retry all blocked files</translation>
    </message>
    <message>
        <source>Comment fonctionne la synchronisation ?</source>
        <translation>How does sync work?</translation>
    </message>
    <message>
        <source>Lié à votre compte Lumora</source>
        <translation>Linked to your Lumora account</translation>
    </message>
    <message>
        <source>Vos événements et leurs fichiers sont stockés sur les serveurs Lumora. Aucun autre compte n&apos;est nécessaire.</source>
        <translation>Your events and their files are stored on Lumora&apos;s servers. No other account is needed.</translation>
    </message>
    <message>
        <source>Même compte sur les deux ordinateurs</source>
        <translation>Same account on both computers</translation>
    </message>
    <message>
        <source>Préparez l&apos;événement au bureau et envoyez-le. Sur le photobooth, connectez-vous au même compte puis cliquez sur « Importer ».</source>
        <translation>Prepare the event at the office and send it. On the photo booth, sign in to the same account, then tap “Import”.</translation>
    </message>
    <message>
        <source>Non-destructif par défaut</source>
        <translation>Non-destructive by default</translation>
    </message>
    <message>
        <source>L&apos;import ne remplace jamais un événement existant sans votre confirmation. Si un événement avec le même ID existe déjà en local, une alerte vous propose de remplacer ou d&apos;importer comme copie distincte.</source>
        <translation>An import never replaces an existing event without your confirmation. If an event with the same ID already exists locally, an alert offers to replace it or to import a separate copy.</translation>
    </message>
    <message>
        <source>Compte &amp; Stockage</source>
        <translation>Account &amp; storage</translation>
    </message>
    <message>
        <source>Connecté à votre compte Lumora</source>
        <translation>Connected to your Lumora account</translation>
    </message>
    <message>
        <source>Vérifier</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Stockage des événements</source>
        <translation>Event storage</translation>
    </message>
    <message>
        <source>Envoyer vers le cloud</source>
        <translation>Send to the cloud</translation>
    </message>
    <message>
        <source>Publiez vos configurations pour les récupérer sur un autre ordinateur (ex : préparer un événement au bureau, puis le récupérer sur le photobooth).</source>
        <translation>Publish your settings to fetch them on another computer (e.g. prepare an event at the office, then fetch it on the photo booth).</translation>
    </message>
    <message>
        <source>Synchronisation en cours…</source>
        <translation>Syncing…</translation>
    </message>
    <message>
        <source>Disponibles dans le cloud</source>
        <translation>Available in the cloud</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Aucun événement n&apos;a encore été envoyé depuis cet appareil ou un autre ordinateur.</source>
        <translation>No event has been sent yet from this device or another computer.</translation>
    </message>
    <message>
        <source>Déjà local</source>
        <translation>Already local</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Confirmer le remplacement</source>
        <translation>Confirm the replacement</translation>
    </message>
    <message>
        <source>Remplacer l&apos;existant</source>
        <translation>Replace the existing one</translation>
    </message>
    <message>
        <source>Importer comme copie</source>
        <translation>Import as a copy</translation>
    </message>
    <message>
        <source>Événement actif :</source>
        <translation>Active event:</translation>
    </message>
    <message>
        <source>Lancement automatique au démarrage de l&apos;app</source>
        <translation>Open automatically when the app starts</translation>
    </message>
    <message>
        <source>En cas de crash ou redémarrage de l&apos;ordinateur, l&apos;application s&apos;ouvrira directement sur cet événement sans passer par l&apos;écran de sélection.</source>
        <translation>After a crash or a restart of the computer, the app opens straight on this event without the selection screen.</translation>
    </message>
    <message>
        <source>Paramètres de l&apos;événement</source>
        <translation>Event settings</translation>
    </message>
    <message>
        <source>Nom de l&apos;événement :</source>
        <translation>Event name:</translation>
    </message>
    <message>
        <source>Ex: Mariage de Julie &amp; Thomas</source>
        <translation>E.g. Julie &amp; Thomas&apos;s wedding</translation>
    </message>
    <message>
        <source>Date de l&apos;événement :</source>
        <translation>Event date:</translation>
    </message>
    <message>
        <source>Dossier de sauvegarde local :</source>
        <translation>Local save folder:</translation>
    </message>
    <message>
        <source>Synchronisation Cloud (Galerie Web)</source>
        <translation>Cloud sync (web gallery)</translation>
    </message>
    <message>
        <source>Les photos seront automatiquement liées à cet événement sur le serveur.</source>
        <translation>Photos are linked to this event on the server automatically.</translation>
    </message>
    <message>
        <source>Hors ligne</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>En synchro</source>
        <translation>Syncing</translation>
    </message>
    <message>
        <source>En ligne</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Aucun bundle synchronisé pour l&apos;instant.</source>
        <translation>No bundle synced yet.</translation>
    </message>
    <message>
        <source>%1 bundles</source>
        <translation>%1 bundles</translation>
    </message>
    <message>
        <source>%1 fichiers média inclus</source>
        <translation>%1 media files included</translation>
    </message>
    <message>
        <source>%1 sur %2 de l&apos;espace de votre compte utilisés</source>
        <translation>%1 of your account&apos;s %2 used</translation>
    </message>
    <message>
        <source>%1 événements dans le cloud</source>
        <translation>%1 events in the cloud</translation>
    </message>
    <message>
        <source>Modifié le %1</source>
        <translation>Modified %1</translation>
    </message>
    <message>
        <source>Événement du %1</source>
        <translation>Event on %1</translation>
    </message>
    <message>
        <source>%1 assets inclus</source>
        <translation>%1 assets included</translation>
    </message>
    <message>
        <source>Config uniquement</source>
        <translation>Settings only</translation>
    </message>
    <message>
        <source>Tout (%1 événements)</source>
        <translation>All (%1 events)</translation>
    </message>
    <message>
        <source>L&apos;événement %1 existe déjà localement. Remplacer écrase la version locale sans retour possible.</source>
        <translation>The event %1 already exists locally. Replacing overwrites the local version for good.</translation>
    </message>
    <message>
        <source>%1 envoyé vers le cloud ✓</source>
        <translation>%1 sent to the cloud ✓</translation>
    </message>
    <message>
        <source>%1 événements envoyés vers le cloud ✓</source>
        <translation>%1 events sent to the cloud ✓</translation>
    </message>
    <message>
        <source>%1 importé avec succès.</source>
        <translation>%1 imported.</translation>
    </message>
    <message>
        <source>%1 remplacé avec succès.</source>
        <translation>%1 replaced.</translation>
    </message>
    <message>
        <source>%1 (copie)</source>
        <translation>%1 (copy)</translation>
    </message>
    <message>
        <source>%1 importé comme nouvelle copie.</source>
        <translation>%1 imported as a new copy.</translation>
    </message>
    <message>
        <source>%1 supprimé du cloud.</source>
        <translation>%1 deleted from the cloud.</translation>
    </message>
    <message>
        <source>Le dossier « %1 » existe déjà.</source>
        <translation>The folder “%1” already exists.</translation>
    </message>
    <message>
        <source>Le dossier « %1 » n&apos;a pas pu être déplacé.</source>
        <translation>The folder “%1” could not be moved.</translation>
    </message>
    <message>
        <source>Le nom et la date de l&apos;événement restent inchangés.</source>
        <translation>The event&apos;s name and date stay unchanged.</translation>
    </message>
    <message>
        <source>Boutons de l&apos;écran d&apos;accueil</source>
        <translation>Home screen buttons</translation>
    </message>
    <message>
        <source>Choisissez les activités proposées à vos invités</source>
        <translation>Choose the activities offered to your guests</translation>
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
        <source>Paramètres de la Galerie</source>
        <translation>Gallery settings</translation>
    </message>
    <message>
        <source>Activer les Miniatures Animées</source>
        <translation>Enable animated thumbnails</translation>
    </message>
    <message>
        <source>Désactivez cette option sur un ordinateur ancien ou peu puissant pour garantir une fluidité parfaite de la grille.</source>
        <translation>Turn this off on an old or modest computer to keep the grid perfectly smooth.</translation>
    </message>
    <message>
        <source>Paramètres de la Photo</source>
        <translation>Photo settings</translation>
    </message>
    <message>
        <source>Activer le flash d&apos;écran</source>
        <translation>Enable screen flash</translation>
    </message>
    <message>
        <source>Avant 1ère photo</source>
        <translation>Before the first photo</translation>
    </message>
    <message>
        <source>Entre les photos</source>
        <translation>Between photos</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Filtres &amp; Effets</source>
        <translation>Filters &amp; effects</translation>
    </message>
    <message>
        <source>Live View en Noir &amp; Blanc</source>
        <translation>Black &amp; white live view</translation>
    </message>
    <message>
        <source>Forcer TOUTES les captures en Noir &amp; Blanc</source>
        <translation>Force ALL captures to black &amp; white</translation>
    </message>
    <message>
        <source>Choix de filtres par l&apos;invité</source>
        <translation>Filter choice by the guest</translation>
    </message>
    <message>
        <source>Indisponible : Le mode Glamour (Noir &amp; Blanc forcé) est activé.</source>
        <translation>Unavailable: Glamour mode (forced black &amp; white) is on.</translation>
    </message>
    <message>
        <source>Les filtres interactifs se choisissent AVANT pour les animations et APRÈS pour la Photo simple.</source>
        <translation>Interactive filters are chosen BEFORE for animations and AFTER for a single photo.</translation>
    </message>
    <message>
        <source>Dock de l&apos;écran résultat</source>
        <translation>Result screen dock</translation>
    </message>
    <message>
        <source>Mode portrait (dock resserré)</source>
        <translation>Portrait mode (tight dock)</translation>
    </message>
    <message>
        <source>En mode portrait, les boutons « Nouvelle photo » et « Terminer » s&apos;affichent au-dessus du dock en pleine largeur, et l&apos;espacement entre les icônes est réduit.</source>
        <translation>In portrait mode, the “New photo” and “Finish” buttons show above the dock at full width, and the icons sit closer together.</translation>
    </message>
    <message>
        <source>Taille des boutons du dock</source>
        <translation>Dock button size</translation>
    </message>
    <message>
        <source>Valeur recommandée : 117 px.</source>
        <translation>Recommended value: 117 px.</translation>
    </message>
    <message>
        <source>Clavier virtuel</source>
        <translation>On-screen keyboard</translation>
    </message>
    <message>
        <source>Compte à rebours</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Paramètres du GIF</source>
        <translation>GIF settings</translation>
    </message>
    <message>
        <source>Format du GIF</source>
        <translation>GIF format</translation>
    </message>
    <message>
        <source>Portrait Vertical</source>
        <translation>Portrait (vertical)</translation>
    </message>
    <message>
        <source>Paysage Horizontal</source>
        <translation>Landscape (horizontal)</translation>
    </message>
    <message>
        <source>Vitesse (Délai)</source>
        <translation>Speed (delay)</translation>
    </message>
    <message>
        <source>Durée de capture</source>
        <translation>Capture length</translation>
    </message>
    <message>
        <source>Durée d&apos;enregistrement</source>
        <translation>Recording length</translation>
    </message>
    <message>
        <source>Source Audio (Micro)</source>
        <translation>Audio source (microphone)</translation>
    </message>
    <message>
        <source>Aucun (Muet)</source>
        <translation>None (muted)</translation>
    </message>
    <message>
        <source>Niveau du micro :</source>
        <translation>Microphone level:</translation>
    </message>
    <message>
        <source>Options de Partage (Écran Résultat)</source>
        <translation>Sharing options (result screen)</translation>
    </message>
    <message>
        <source>Bouton Imprimer (Si manuel)</source>
        <translation>Print button (if manual)</translation>
    </message>
    <message>
        <source>Bouton QR Code (Galerie Cloud)</source>
        <translation>QR code button (cloud gallery)</translation>
    </message>
    <message>
        <source>Permet aux invités de récupérer leur photo via leur smartphone sans internet.</source>
        <translation>Lets guests fetch their photo on their smartphone without internet.</translation>
    </message>
    <message>
        <source>Partage Automatique Instagram</source>
        <translation>Automatic Instagram sharing</translation>
    </message>
    <message>
        <source>Activer le bouton de partage Instagram</source>
        <translation>Enable the Instagram share button</translation>
    </message>
    <message>
        <source>Configurer le compte Instagram</source>
        <translation>Set up the Instagram account</translation>
    </message>
    <message>
        <source>1. Identifiants API</source>
        <translation>1. API credentials</translation>
    </message>
    <message>
        <source>Renseignez l&apos;Account ID et le Token d&apos;accès de la page Facebook liée.</source>
        <translation>Enter the Account ID and the access token of the linked Facebook page.</translation>
    </message>
    <message>
        <source>L&apos;Account ID ne contient que des chiffres.</source>
        <translation>The Account ID holds digits only.</translation>
    </message>
    <message>
        <source>Token enregistré (saisir pour remplacer)</source>
        <translation>Token stored (type to replace)</translation>
    </message>
    <message>
        <source>✅ Un token est enregistré dans le trousseau.</source>
        <translation>✅ A token is stored in the keyring.</translation>
    </message>
    <message>
        <source>Aucun token enregistré.</source>
        <translation>No token stored.</translation>
    </message>
    <message>
        <source>Nom du compte affiché aux invités (ex: @Mariage) :</source>
        <translation>Account name shown to guests (e.g. @Wedding):</translation>
    </message>
    <message>
        <source>2. Type de publication</source>
        <translation>2. Publication type</translation>
    </message>
    <message>
        <source>Story Instagram</source>
        <translation>Instagram story</translation>
    </message>
    <message>
        <source>Post sur le Feed</source>
        <translation>Feed post</translation>
    </message>
    <message>
        <source>3. Calque Superposé (Overlay)</source>
        <translation>3. Overlay layer</translation>
    </message>
    <message>
        <source>Importez un fichier PNG transparent qui sera fusionné avec l&apos;image.</source>
        <translation>Import a transparent PNG file that will be merged with the picture.</translation>
    </message>
    <message>
        <source>Importer un PNG</source>
        <translation>Import a PNG</translation>
    </message>
    <message>
        <source>Aucun calque sélectionné</source>
        <translation>No overlay selected</translation>
    </message>
    <message>
        <source>Activation &amp; Données à récolter</source>
        <translation>Activation &amp; data to collect</translation>
    </message>
    <message>
        <source>Activer le blocage d&apos;écran avec QR Code (Mode B2B)</source>
        <translation>Lock the screen behind a QR code (B2B mode)</translation>
    </message>
    <message>
        <source>Champs obligatoires pour l&apos;invité :</source>
        <translation>Required fields for the guest:</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Textes sur la borne</source>
        <translation>Texts on the booth</translation>
    </message>
    <message>
        <source>Titre principal</source>
        <translation>Main title</translation>
    </message>
    <message>
        <source>Ex: Prêt à sourire ?</source>
        <translation>E.g. Ready to smile?</translation>
    </message>
    <message>
        <source>Sous-titre (Instructions)</source>
        <translation>Subtitle (instructions)</translation>
    </message>
    <message>
        <source>Ex: Scannez ce QR Code...</source>
        <translation>E.g. Scan this QR code...</translation>
    </message>
    <message>
        <source>Page Web (Smartphone de l&apos;invité)</source>
        <translation>Web page (guest&apos;s smartphone)</translation>
    </message>
    <message>
        <source>Logo du locataire / Organisateur (S&apos;affiche en haut du formulaire)</source>
        <translation>Client / organiser logo (shown at the top of the form)</translation>
    </message>
    <message>
        <source>Importer un logo</source>
        <translation>Import a logo</translation>
    </message>
    <message>
        <source>Aucun logo</source>
        <translation>No logo</translation>
    </message>
    <message>
        <source>Texte de consentement (RGPD / Droit à l&apos;image)</source>
        <translation>Consent text (GDPR / image rights)</translation>
    </message>
    <message>
        <source>Code de déblocage du personnel</source>
        <translation>Staff unlock code</translation>
    </message>
    <message>
        <source>Ouvre la borne bloquée sans passer par le formulaire. Quatre chiffres.</source>
        <translation>Opens the locked booth without the form. Four digits.</translation>
    </message>
    <message>
        <source>Nouveau code</source>
        <translation>New code</translation>
    </message>
    <message>
        <source>✅ Code enregistré</source>
        <translation>✅ Code saved</translation>
    </message>
    <message>
        <source>Le code doit comporter 4 chiffres.</source>
        <translation>The code must have 4 digits.</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Activer l&apos;économiseur d&apos;écran</source>
        <translation>Enable the screensaver</translation>
    </message>
    <message>
        <source>Délai d&apos;inactivité :</source>
        <translation>Idle delay:</translation>
    </message>
    <message>
        <source>Verrouiller le miroir Canon pendant le screensaver</source>
        <translation>Lock the Canon mirror during the screensaver</translation>
    </message>
    <message>
        <source>Recommandé pour préserver le mécanisme de l&apos;objectif. Désactiver si vous souhaitez que la live view reste active.</source>
        <translation>Recommended to spare the lens mechanism. Turn off if the live view should stay active.</translation>
    </message>
    <message>
        <source>Mode de fonctionnement</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Vitesse :</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Inclure les vidéos</source>
        <translation>Include videos</translation>
    </message>
    <message>
        <source>Choisir le fichier (Image ou Vidéo)</source>
        <translation>Choose the file (image or video)</translation>
    </message>
    <message>
        <source>Média de démarrage (galerie vide)</source>
        <translation>Start-up medium (empty gallery)</translation>
    </message>
    <message>
        <source>Affiché sur le screensaver tant qu&apos;aucune photo n&apos;a encore été prise.</source>
        <translation>Shown on the screensaver until the first photo is taken.</translation>
    </message>
    <message>
        <source>Activer le média de démarrage</source>
        <translation>Enable the start-up medium</translation>
    </message>
    <message>
        <source>Choisir l&apos;image ou la vidéo</source>
        <translation>Choose the picture or video</translation>
    </message>
    <message>
        <source>Branding / Publicité en boucle</source>
        <translation>Looping branding / advertising</translation>
    </message>
    <message>
        <source>Un média (image ou vidéo) qui s&apos;affiche par-dessus le diaporama à intervalle régulier.</source>
        <translation>A medium (picture or video) shown over the slideshow at a regular interval.</translation>
    </message>
    <message>
        <source>Activer le branding en boucle</source>
        <translation>Enable looping branding</translation>
    </message>
    <message>
        <source>Choisir le média de branding</source>
        <translation>Choose the branding medium</translation>
    </message>
    <message>
        <source>Informations du Compte</source>
        <translation>Account information</translation>
    </message>
    <message>
        <source>Gérer mon compte sur %1</source>
        <translation>Manage my account on %1</translation>
    </message>
    <message>
        <source>Modifiez votre email et votre mot de passe depuis le portail web.</source>
        <translation>Change your email and password on the web portal.</translation>
    </message>
    <message>
        <source>Adresse du portail fixée par l&apos;environnement (SITE_HOST) : %1</source>
        <translation>Portal address set by the environment (SITE_HOST): %1</translation>
    </message>
    <message>
        <source>Adresse du portail (au prochain démarrage)</source>
        <translation>Portal address (from the next start)</translation>
    </message>
    <message>
        <source>Sécurité</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Code d&apos;accès admin rapide (écran d&apos;accueil)</source>
        <translation>Quick admin access code (home screen)</translation>
    </message>
    <message>
        <source>Utilisé par le raccourci Ctrl+A et l&apos;icône engrenage sur l&apos;écran d&apos;accueil pour revenir à l&apos;admin sans se reconnecter. Vide = accès à l&apos;admin sans code.</source>
        <translation>Used by the Ctrl+A shortcut and the gear icon on the home screen to return to the admin without signing in again. Empty = admin access without a code.</translation>
    </message>
    <message>
        <source>4 chiffres</source>
        <translation>4 digits</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Lancez la mise à jour en dehors de vos événements.</source>
        <translation>Run the update outside your events.</translation>
    </message>
    <message>
        <source>Rechercher les mises à jour</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Sécurité &amp; Données</source>
        <translation>Security &amp; data</translation>
    </message>
    <message>
        <source>Se déconnecter de l&apos;application</source>
        <translation>Sign out of the app</translation>
    </message>
    <message>
        <source>Supprimer mon compte définitivement</source>
        <translation>Delete my account permanently</translation>
    </message>
    <message>
        <source>La suppression du compte est irréversible. Toutes les données du compte (événements, médias, réglages) seront effacées.</source>
        <translation>Deleting the account cannot be undone. All of the account&apos;s data (events, media, settings) will be erased.</translation>
    </message>
    <message>
        <source>Serveur ntfy</source>
        <translation>ntfy server</translation>
    </message>
    <message>
        <source>Activer le monitoring à distance</source>
        <translation>Enable remote monitoring</translation>
    </message>
    <message>
        <source>Recevez des alertes push sur Android via ntfy (sur votre propre serveur).</source>
        <translation>Get push alerts on Android through ntfy (on your own server).</translation>
    </message>
    <message>
        <source>URL du serveur</source>
        <translation>Server URL</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>Serveur et topic sont propres à votre compte et configurés automatiquement. Pour le QR code et les instructions d&apos;abonnement, consultez le site web (Paramètres &gt; Notifications).</source>
        <translation>Server and topic belong to your account and are set up automatically. For the QR code and subscription instructions, see the website (Settings &gt; Notifications).</translation>
    </message>
    <message>
        <source>Envoyer une notification test</source>
        <translation>Send a test notification</translation>
    </message>
    <message>
        <source>✅ Envoyée !</source>
        <translation>✅ Sent!</translation>
    </message>
    <message>
        <source>Alertes Critiques</source>
        <translation>Critical alerts</translation>
    </message>
    <message>
        <source>Ces alertes sont envoyées automatiquement sans action de ta part.</source>
        <translation>These alerts are sent automatically, with nothing for you to do.</translation>
    </message>
    <message>
        <source>Crash / Redémarrage inattendu</source>
        <translation>Crash / unexpected restart</translation>
    </message>
    <message>
        <source>Déconnexion appareil photo Canon</source>
        <translation>Canon camera disconnected</translation>
    </message>
    <message>
        <source>Événement de recovery caméra</source>
        <translation>Camera recovery event</translation>
    </message>
    <message>
        <source>Notifications par Capture (optionnel)</source>
        <translation>Notifications per capture (optional)</translation>
    </message>
    <message>
        <source>Recevez une notification à chaque capture pour confirmer que tout fonctionne à distance.</source>
        <translation>Receive a notification for each capture to confirm remotely that everything works.</translation>
    </message>
    <message>
        <source>📸  Photo</source>
        <translation>📸  Photo</translation>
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
        <translation>📖  Guestbook</translation>
    </message>
    <message>
        <source>Heartbeat (Détection Freeze)</source>
        <translation>Heartbeat (freeze detection)</translation>
    </message>
    <message>
        <source>Activer le heartbeat vers Supabase</source>
        <translation>Enable the heartbeat to Supabase</translation>
    </message>
    <message>
        <source>L&apos;ordinateur envoie un signal à Supabase toutes les N minutes. La tâche planifiée du serveur de surveillance alerte si le signal devient trop vieux (freeze probable).</source>
        <translation>The computer sends a signal to Supabase every N minutes. The monitoring server&apos;s scheduled job alerts when the signal gets too old (probably frozen).</translation>
    </message>
    <message>
        <source>Intervalle :</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Durée d&apos;affichage :</source>
        <translation>Display time:</translation>
    </message>
    <message>
        <source>toutes les %1s</source>
        <translation>every %1s</translation>
    </message>
    <message>
        <source>pendant %1s</source>
        <translation>for %1s</translation>
    </message>
    <message>
        <source>Overlay Interactif</source>
        <translation>Interactive overlay</translation>
    </message>
    <message>
        <source>Afficher le texte d&apos;incitation</source>
        <translation>Show the inviting text</translation>
    </message>
    <message>
        <source>Texte de l&apos;overlay</source>
        <translation>Overlay text</translation>
    </message>
    <message>
        <source>La tâche planifiée du serveur de surveillance doit être configurée avec un seuil légèrement supérieur à cet intervalle.</source>
        <translation>The monitoring server&apos;s scheduled job must be set with a threshold slightly above this interval.</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Redémarrage Automatique (Watchdog)</source>
        <translation>Automatic restart (watchdog)</translation>
    </message>
    <message>
        <source>Si l&apos;app freeze, crash ou est tuée par le système, le service utilisateur systemd la relance automatiquement : en quelques secondes après un crash, après 30 secondes sans signal en cas de freeze. Les arrêts planifiés (extinction, shutdown) ne déclenchent pas de redémarrage.</source>
        <translation>If the app freezes, crashes or is killed by the system, the systemd user service starts it again automatically: within seconds after a crash, after 30 seconds without a signal when it freezes. Planned stops (power-off, shutdown) do not trigger a restart.</translation>
    </message>
    <message>
        <source>Installer le Watchdog</source>
        <translation>Install the watchdog</translation>
    </message>
    <message>
        <source>Désinstaller</source>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>❌ Erreur : %1</source>
        <translation>❌ Error: %1</translation>
    </message>
    <message>
        <source>Erreur d&apos;installation</source>
        <translation>Installation error</translation>
    </message>
    <message>
        <source>Adresse invalide : indiquez un nom d&apos;hôte, par exemple lumora.app</source>
        <translation>Invalid address: enter a host name, for example lumora.app</translation>
    </message>
    <message>
        <source>❌ Enregistrement impossible : %1</source>
        <translation>❌ Could not save: %1</translation>
    </message>
    <message>
        <source>Enregistré : pris en compte au prochain démarrage.</source>
        <translation>Saved: applies from the next start.</translation>
    </message>
    <message>
        <source>Aucun serveur valide configuré</source>
        <translation>No valid server configured</translation>
    </message>
    <message>
        <source>❌ Échec de l&apos;envoi : %1</source>
        <translation>❌ Sending failed: %1</translation>
    </message>
    <message>
        <source>Actif — l&apos;app redémarre automatiquement en cas de crash</source>
        <translation>Active — the app restarts automatically after a crash</translation>
    </message>
    <message>
        <source>Installé mais inactif (relancez la session)</source>
        <translation>Installed but inactive (restart the session)</translation>
    </message>
    <message>
        <source>Non installé — l&apos;app ne redémarre pas en cas de crash</source>
        <translation>Not installed — the app does not restart after a crash</translation>
    </message>
    <message>
        <source>Logs : %1</source>
        <translation>Logs: %1</translation>
    </message>
    <message>
        <source>Marque d&apos;Imprimante</source>
        <translation>Printer brand</translation>
    </message>
    <message>
        <source>DNP garde exactement le comportement actuel (géométrie fixe, bande double + massicot). Pour toute autre marque, l&apos;app utilise les réglages réels de son pilote système.</source>
        <translation>DNP keeps exactly the current behaviour (fixed geometry, double strip + cutter). For any other brand, the app uses the real settings of its system driver.</translation>
    </message>
    <message>
        <source>Compteur &amp; Limites</source>
        <translation>Counter &amp; limits</translation>
    </message>
    <message>
        <source>Impressions réalisées</source>
        <translation>Prints made</translation>
    </message>
    <message>
        <source>Réinitialiser</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Limite globale de l&apos;événement</source>
        <translation>Event-wide limit</translation>
    </message>
    <message>
        <source>Limite par session (par invité)</source>
        <translation>Limit per session (per guest)</translation>
    </message>
    <message>
        <source>Imprimantes &amp; Routage</source>
        <translation>Printers &amp; routing</translation>
    </message>
    <message>
        <source>Formats Personnalisés</source>
        <translation>Custom formats</translation>
    </message>
    <message>
        <source>Définissez ici chaque format sur-mesure (nom + dimensions) et calibrez son imprimante -- il apparaîtra ensuite comme choix dans Modèles d&apos;Impression.</source>
        <translation>Define each made-to-measure format here (name + size) and calibrate its printer -- it then appears as a choice in Print templates.</translation>
    </message>
    <message>
        <source>Nouveau format personnalisé</source>
        <translation>New custom format</translation>
    </message>
    <message>
        <source>Ajustements par Format</source>
        <translation>Adjustments per format</translation>
    </message>
    <message>
        <source>Si votre impression déborde ou est coupée, réduisez l&apos;échelle ou ajoutez des marges.</source>
        <translation>If your print overflows or is cut off, reduce the scale or add margins.</translation>
    </message>
    <message>
        <source>Décalages Matériels</source>
        <translation>Hardware offsets</translation>
    </message>
    <message>
        <source>Uniquement si une impression est mal centrée sur le papier</source>
        <translation>Only if a print is off-centre on the paper</translation>
    </message>
    <message>
        <source>Outils de Test</source>
        <translation>Test tools</translation>
    </message>
    <message>
        <source>Imprimer les gabarits :</source>
        <translation>Print the calibration pages:</translation>
    </message>
    <message>
        <source>Gabarit 10x15</source>
        <translation>10x15 page</translation>
    </message>
    <message>
        <source>Gabarit 5x15</source>
        <translation>5x15 page</translation>
    </message>
    <message>
        <source>Sélection et Édition des Modèles</source>
        <translation>Choosing and editing templates</translation>
    </message>
    <message>
        <source>Nom du modèle</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Créer un nouveau modèle</source>
        <translation>Create a new template</translation>
    </message>
    <message>
        <source>Présentation des modèles</source>
        <translation>Template layout</translation>
    </message>
    <message>
        <source>Mode d&apos;affichage des designs lors de la sélection de modèle (Photo, GIF, Boomerang).</source>
        <translation>How designs are shown when guests choose a template (Photo, GIF, Boomerang).</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live preview</translation>
    </message>
    <message>
        <source>Live Preview dans le choix de modèle</source>
        <translation>Live preview in the template choice</translation>
    </message>
    <message>
        <source>Remplace les zones grises par le flux caméra en direct lors de la sélection du modèle photo, GIF et boomerang.</source>
        <translation>Replaces the grey areas with the live camera feed when choosing the photo, GIF and boomerang template.</translation>
    </message>
    <message>
        <source>Échelle du contenu : </source>
        <translation>Content scale: </translation>
    </message>
    <message>
        <source>Marges Extérieures (mm)</source>
        <translation>Outer margins (mm)</translation>
    </message>
    <message>
        <source>Haut</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Gauche</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Droite</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>ex: Bannière événement</source>
        <translation>e.g. Event banner</translation>
    </message>
    <message>
        <source>Largeur (mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>Hauteur (mm)</source>
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Format du nouveau modèle</source>
        <translation>Format of the new template</translation>
    </message>
    <message>
        <source>FORMATS PERSONNALISÉS</source>
        <translation>CUSTOM FORMATS</translation>
    </message>
    <message>
        <source>Aucun format personnalisé défini -- créez-en un depuis Réglages &gt; Imprimantes &gt; Formats Personnalisés.</source>
        <translation>No custom format defined -- create one in Settings &gt; Printers &gt; Custom formats.</translation>
    </message>
    <message>
        <source>Mise en page</source>
        <translation>Page set-up</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Choisir un papier</source>
        <translation>Choose a paper</translation>
    </message>
    <message>
        <source>Marges (mm)</source>
        <translation>Margins (mm)</translation>
    </message>
    <message>
        <source>Imprimer le test</source>
        <translation>Print the test</translation>
    </message>
    <message>
        <source>Calibration Lame Massicot (5x15)</source>
        <translation>Cutter blade calibration (5x15)</translation>
    </message>
    <message>
        <source>Rapproche ou éloigne les deux bandelettes de la ligne de coupe centrale.</source>
        <translation>Moves both strips towards or away from the central cut line.</translation>
    </message>
    <message>
        <source>Éloigner</source>
        <translation>Apart</translation>
    </message>
    <message>
        <source>Rapprocher</source>
        <translation>Closer</translation>
    </message>
    <message>
        <source>Décalage : </source>
        <translation>Offset: </translation>
    </message>
    <message>
        <source>Calibration Globale X/Y</source>
        <translation>Global X/Y calibration</translation>
    </message>
    <message>
        <source>Déplace TOUTE la zone d&apos;impression sur le papier physique.</source>
        <translation>Moves the WHOLE print area on the physical paper.</translation>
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
        <translation>X axis: </translation>
    </message>
    <message>
        <source>H</source>
        <translation>U</translation>
    </message>
    <message>
        <source>B</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Axe Y : </source>
        <translation>Y axis: </translation>
    </message>
    <message>
        <source>Aperçu du Rendu</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Bandelette 5x15</source>
        <translation>5x15 strip</translation>
    </message>
    <message>
        <source>Classique 10x15</source>
        <translation>Classic 10x15</translation>
    </message>
    <message>
        <source>Ces marges et cette échelle ne laissent aucune place à l&apos;image.</source>
        <translation>These margins and this scale leave no room for the picture.</translation>
    </message>
    <message>
        <source>Configurée (%1)</source>
        <translation>Configured (%1)</translation>
    </message>
    <message>
        <source>Configurer l&apos;imprimante</source>
        <translation>Set up the printer</translation>
    </message>
    <message>
        <source>Imprimante Principale (10x15)</source>
        <translation>Main printer (10x15)</translation>
    </message>
    <message>
        <source>Imprimante Secondaire (Bandelettes 5x15)</source>
        <translation>Second printer (5x15 strips)</translation>
    </message>
    <message>
        <source>Choisissez un papier.</source>
        <translation>Choose a paper.</translation>
    </message>
    <message>
        <source>Marges refusées : des millimètres positifs ou nuls qui laissent de la place sur le papier.</source>
        <translation>Margins refused: millimetres of zero or more that leave room on the paper.</translation>
    </message>
    <message>
        <source>Configuration enregistrée ✓</source>
        <translation>Set-up saved ✓</translation>
    </message>
    <message>
        <source>Annulé ou échec</source>
        <translation>Cancelled or failed</translation>
    </message>
    <message>
        <source>Format 10x15</source>
        <translation>10x15 format</translation>
    </message>
    <message>
        <source>Format Bandelette 5x15</source>
        <translation>5x15 strip format</translation>
    </message>
    <message>
        <source>Entrez la largeur et la hauteur en millimètres.</source>
        <translation>Enter the width and height in millimetres.</translation>
    </message>
    <message>
        <source>Un modèle a besoin d&apos;un nom : l&apos;ancien nom est gardé.</source>
        <translation>A template needs a name: the previous name is kept.</translation>
    </message>
    <message>
        <source>Nouveau Modèle</source>
        <translation>New template</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Largeur et hauteur doivent être des nombres supérieurs à 0 mm.</source>
        <translation>Width and height must be numbers above 0 mm.</translation>
    </message>
    <message>
        <source>Ce format dépasse la taille de page que l&apos;impression sait préparer.</source>
        <translation>This format exceeds the largest page printing can prepare.</translation>
    </message>
    <message>
        <source>Marge refusée : entrez un nombre de millimètres positif ou nul.</source>
        <translation>Margin refused: enter a number of millimetres, zero or more.</translation>
    </message>
    <message>
        <source>Marge refusée : deux marges opposées ne laisseraient plus de place sur le papier.</source>
        <translation>Margin refused: two opposite margins would leave no room on the paper.</translation>
    </message>
    <message>
        <source>Arrière-plan de l&apos;Accueil</source>
        <translation>Home screen background</translation>
    </message>
    <message>
        <source>Afficher le Live Preview en fond d&apos;accueil</source>
        <translation>Show the live preview as the home background</translation>
    </message>
    <message>
        <source>Fond d&apos;écran fixe (Image ou Vidéo MP4)</source>
        <translation>Fixed background (image or MP4 video)</translation>
    </message>
    <message>
        <source>Importer un fond</source>
        <translation>Import a background</translation>
    </message>
    <message>
        <source>✅ Sélectionné</source>
        <translation>✅ Selected</translation>
    </message>
    <message>
        <source>Fond noir par défaut</source>
        <translation>Black background by default</translation>
    </message>
    <message>
        <source>Verrouillage de l&apos;écran (Lockscreen)</source>
        <translation>Screen lock (lock screen)</translation>
    </message>
    <message>
        <source>Verrouiller le Photobooth maintenant</source>
        <translation>Lock the photo booth now</translation>
    </message>
    <message>
        <source>Message affiché :</source>
        <translation>Message shown:</translation>
    </message>
    <message>
        <source>Ex: De retour dans 15 minutes...</source>
        <translation>E.g. Back in 15 minutes...</translation>
    </message>
    <message>
        <source>Code PIN de déverrouillage :</source>
        <translation>Unlock PIN code:</translation>
    </message>
    <message>
        <source>Ex: 7518</source>
        <translation>E.g. 7518</translation>
    </message>
    <message>
        <source>Logo personnalisé (Optionnel) :</source>
        <translation>Custom logo (optional):</translation>
    </message>
    <message>
        <source>Logo de l&apos;application</source>
        <translation>App logo</translation>
    </message>
    <message>
        <source>Importez un logo (max 200x200px recommandé) qui s&apos;affichera en haut à gauche de l&apos;écran d&apos;accueil.</source>
        <translation>Import a logo (at most 200x200 px recommended) shown at the top left of the home screen.</translation>
    </message>
    <message>
        <source>Logo Accueil</source>
        <translation>Home logo</translation>
    </message>
    <message>
        <source>Calque Superposé (Overlay)</source>
        <translation>Overlay layer</translation>
    </message>
    <message>
        <source>Ajoutez un fichier PNG transparent (logos, cadres) ou une vidéo avec couche alpha qui se superposera au fond ou au Live Preview.</source>
        <translation>Add a transparent PNG file (logos, frames) or a video with an alpha channel, laid over the background or the live preview.</translation>
    </message>
    <message>
        <source>Importer un Overlay (PNG/MP4)</source>
        <translation>Import an overlay (PNG/MP4)</translation>
    </message>
    <message>
        <source>✅ Overlay actif</source>
        <translation>✅ Overlay active</translation>
    </message>
    <message>
        <source>Taille des Boutons</source>
        <translation>Button size</translation>
    </message>
    <message>
        <source>Largeur globale :</source>
        <translation>Overall width:</translation>
    </message>
    <message>
        <source>Images des Boutons</source>
        <translation>Button pictures</translation>
    </message>
    <message>
        <source>Remplacez les boutons standards par vos propres images (PNG avec transparence recommandé).</source>
        <translation>Replace the standard buttons with your own pictures (PNG with transparency recommended).</translation>
    </message>
    <message>
        <source>Bouton PHOTO</source>
        <translation>PHOTO button</translation>
    </message>
    <message>
        <source>Bouton GIF</source>
        <translation>GIF button</translation>
    </message>
    <message>
        <source>Bouton BOOMERANG</source>
        <translation>BOOMERANG button</translation>
    </message>
    <message>
        <source>Bouton VIDÉO</source>
        <translation>VIDEO button</translation>
    </message>
    <message>
        <source>Bouton LIVRE D&apos;OR</source>
        <translation>GUESTBOOK button</translation>
    </message>
    <message>
        <source>Bouton GALERIE</source>
        <translation>GALLERY button</translation>
    </message>
    <message>
        <source>Menu de récupération</source>
        <translation>Recovery menu</translation>
    </message>
    <message>
        <source>Activer le menu de récupération sur l&apos;écran d&apos;accueil</source>
        <translation>Enable the recovery menu on the home screen</translation>
    </message>
    <message>
        <source>Ajoute un bouton discret sur l&apos;accueil pour résoudre un problème sans ouvrir l&apos;admin.</source>
        <translation>Adds a discreet button on the home screen to fix a problem without opening the admin panel.</translation>
    </message>
    <message>
        <source>Code du menu de récupération</source>
        <translation>Recovery menu code</translation>
    </message>
    <message>
        <source>4 chiffres, différent du code admin. Vide = menu accessible sans code.</source>
        <translation>4 digits, different from the admin code. Empty = menu open without a code.</translation>
    </message>
    <message>
        <source>Fonctions affichées</source>
        <translation>Functions shown</translation>
    </message>
    <message>
        <source>Fonctions Arduino</source>
        <translation>Arduino functions</translation>
    </message>
    <message>
        <source>Ces fonctions coupent puis rétablissent l&apos;alimentation de l&apos;appareil photo via l&apos;Arduino.</source>
        <translation>These functions cut and then restore the camera&apos;s power through the Arduino.</translation>
    </message>
    <message>
        <source>Aucune fonction sélectionnée : le bouton n&apos;apparaîtra pas sur l&apos;accueil.</source>
        <translation>No function selected: the button will not appear on the home screen.</translation>
    </message>
    <message>
        <source>Seules les fonctions compatibles avec votre matériel sont proposées. Chaque action envoie une alerte ntfy si le monitoring à distance est activé.</source>
        <translation>Only the functions your hardware supports are offered. Each action sends an ntfy alert when remote monitoring is on.</translation>
    </message>
    <message>
        <source>Choisir l&apos;image</source>
        <translation>Choose the picture</translation>
    </message>
    <message>
        <source>Design standard</source>
        <translation>Standard design</translation>
    </message>
    <message>
        <source>⚠️ Fichier introuvable</source>
        <translation>⚠️ File not found</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est pas une image.</source>
        <translation>This file is not a picture.</translation>
    </message>
    <message>
        <source>Ce code est identique au code admin.</source>
        <translation>This code is the same as the admin code.</translation>
    </message>
    <message>
        <source>Performances de l&apos;ordinateur</source>
        <translation>Computer performance</translation>
    </message>
    <message>
        <source>Mémoire Vive (RAM)</source>
        <translation>Memory (RAM)</translation>
    </message>
    <message>
        <source>Système &amp; Cloud</source>
        <translation>System &amp; cloud</translation>
    </message>
    <message>
        <source>Disque Dur libre:</source>
        <translation>Free disk space:</translation>
    </message>
    <message>
        <source>Serveur Cloud</source>
        <translation>Cloud server</translation>
    </message>
    <message>
        <source>Matériel</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Appareil</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Test Photo</source>
        <translation>Test photo</translation>
    </message>
    <message>
        <source>Page 10x15</source>
        <translation>10x15 page</translation>
    </message>
    <message>
        <source>Page 5x15</source>
        <translation>5x15 page</translation>
    </message>
    <message>
        <source>Extinction Programmée</source>
        <translation>Scheduled shutdown</translation>
    </message>
    <message>
        <source>Activer l&apos;extinction automatique</source>
        <translation>Enable automatic shutdown</translation>
    </message>
    <message>
        <source>Coupera l&apos;alimentation de l&apos;appareil photo via l&apos;Arduino, puis éteindra l&apos;ordinateur complètement.</source>
        <translation>Cuts the camera&apos;s power through the Arduino, then shuts the computer down completely.</translation>
    </message>
    <message>
        <source>Heure d&apos;extinction :</source>
        <translation>Shutdown time:</translation>
    </message>
    <message>
        <source>Centre de Récupération</source>
        <translation>Recovery centre</translation>
    </message>
    <message>
        <source>Information Système</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>Calcul...</source>
        <translation>Calculating...</translation>
    </message>
    <message>
        <source>Processeur (%1 cœurs)</source>
        <translation>Processor (%1 cores)</translation>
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
        <translation>Connected (Canon)</translation>
    </message>
    <message>
        <source>Connecté (Sony)</source>
        <translation>Connected (Sony)</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Non configurée</source>
        <translation>Not set up</translation>
    </message>
    <message>
        <source>❌ Appareil photo déconnecté : aucune photo prise.</source>
        <translation>❌ Camera disconnected: no photo taken.</translation>
    </message>
    <message>
        <source>⏳ Une prise de vue est déjà en cours.</source>
        <translation>⏳ A shot is already under way.</translation>
    </message>
    <message>
        <source>📸 Commande de capture envoyée.</source>
        <translation>📸 Capture command sent.</translation>
    </message>
    <message>
        <source>❌ Webcam inactive : aucune photo prise.</source>
        <translation>❌ Webcam inactive: no photo taken.</translation>
    </message>
    <message>
        <source>❌ La webcam n&apos;a fourni aucune image.</source>
        <translation>❌ The webcam delivered no picture.</translation>
    </message>
    <message>
        <source>📸 Photo test prise par la webcam.</source>
        <translation>📸 Test photo taken by the webcam.</translation>
    </message>
    <message>
        <source>✂️ Fichier test envoyé (5x15).</source>
        <translation>✂️ Test file sent (5x15).</translation>
    </message>
    <message>
        <source>🖨️ Fichier test envoyé (10x15).</source>
        <translation>🖨️ Test file sent (10x15).</translation>
    </message>
    <message>
        <source>⚠️ Page test %1 non imprimée : %2</source>
        <translation>⚠️ %1 test page not printed: %2</translation>
    </message>
    <message>
        <source>Appareil photo en cours de redémarrage…</source>
        <translation>Camera restarting…</translation>
    </message>
    <message>
        <source> · %1 redémarrages inattendus en %2 min</source>
        <translation> · %1 unexpected restarts in %2 min</translation>
    </message>
    <message>
        <source> · %1 redémarrages inattendus depuis la dernière alerte</source>
        <translation> · %1 unexpected restarts since the last alert</translation>
    </message>
    <message>
        <source>L&apos;app ne répondait plus, le watchdog l&apos;a relancée</source>
        <translation>The app stopped responding; the watchdog restarted it</translation>
    </message>
    <message>
        <source>Clavier à l&apos;écran</source>
        <translation>On-screen keyboard</translation>
    </message>
    <message>
        <source>Pour cet ordinateur, tous événements confondus. Prend effet au prochain démarrage de l&apos;app.</source>
        <translation>For this computer, whatever the event. Takes effect at the app&apos;s next start.</translation>
    </message>
    <message>
        <source>Afficher le clavier à l&apos;écran pour chaque champ de saisie</source>
        <translation>Show the on-screen keyboard for every text field</translation>
    </message>
    <message>
        <source>Le clavier apparaîtra au prochain démarrage de l&apos;app.</source>
        <translation>The keyboard will appear at the app&apos;s next start.</translation>
    </message>
    <message>
        <source>Le clavier disparaîtra au prochain démarrage de l&apos;app.</source>
        <translation>The keyboard will be gone at the app&apos;s next start.</translation>
    </message>
    <message>
        <source>✅ Code retiré : l&apos;admin s&apos;ouvre sans code.</source>
        <translation>✅ Code removed: the admin opens without a code.</translation>
    </message>
    <message>
        <source>Aucun fichier choisi.</source>
        <translation>No file chosen.</translation>
    </message>
    <message>
        <source>Dossier personnel</source>
        <translation>Home folder</translation>
    </message>
    <message>
        <source>Dossier parent</source>
        <translation>Parent folder</translation>
    </message>
    <message>
        <source>Ce dossier n&apos;est plus disponible. Choisissez un autre emplacement.</source>
        <translation>This folder is no longer available. Choose another place.</translation>
    </message>
    <message>
        <source>Ce dossier ne peut pas être lu : accès refusé.</source>
        <translation>This folder cannot be read: access denied.</translation>
    </message>
    <message>
        <source>Aucune image ni vidéo dans ce dossier.</source>
        <translation>No picture or video in this folder.</translation>
    </message>
    <message>
        <source>Aucune image dans ce dossier.</source>
        <translation>No picture in this folder.</translation>
    </message>
    <message>
        <source>Code incorrect</source>
        <translation>Wrong code</translation>
    </message>
    <message>
        <source>Format du papier</source>
        <translation>Paper format</translation>
    </message>
    <message>
        <source>Image introuvable, absente des impressions : %1</source>
        <translation>Picture not found, missing from prints: %1</translation>
    </message>
    <message>
        <source>Cette image ne peut pas être copiée dans le dossier de l&apos;ordinateur.</source>
        <translation>This picture cannot be copied into the computer&apos;s folder.</translation>
    </message>
    <message>
        <source>Le fond est verrouillé : déverrouillez-le dans les calques pour le changer.</source>
        <translation>The background is locked: unlock it in the layers to change it.</translation>
    </message>
    <message>
        <source>Session terminée : reconnexion requise</source>
        <translation>Session ended: sign in again</translation>
    </message>
</context>
</TS>
