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
        <source>L&apos;app a redémarré sans fermeture propre · Événement : </source>
        <translation>The app restarted without a clean shutdown · Event: </translation>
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
        <source>Supprimer mon compte…</source>
        <translation>Delete my account…</translation>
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
        <source>Choisir…</source>
        <translation>Choose…</translation>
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
        <source>Nom</source>
        <translation>Name</translation>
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
</context>
</TS>
