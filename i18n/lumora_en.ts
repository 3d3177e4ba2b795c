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
    <message>
        <source>Retour à l&apos;accueil automatique dans %1 secondes</source>
        <translation>Back to the start screen in %1 seconds</translation>
    </message>
    <message>
        <source>Je suis là !</source>
        <translation>I&apos;m here!</translation>
    </message>
</context>
</TS>
