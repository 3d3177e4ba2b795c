<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr">
<context>
    <name>Lumora</name>
    <message numerus="yes">
        <source>Retour à l&apos;accueil automatique dans %n seconde(s)</source>
        <translation>
            <numerusform>Retour à l&apos;accueil automatique dans %n seconde</numerusform>
            <numerusform>Retour à l&apos;accueil automatique dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retour à la galerie dans %n seconde(s)</source>
        <translation>
            <numerusform>Retour à la galerie dans %n seconde</numerusform>
            <numerusform>Retour à la galerie dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Retour à l&apos;accueil dans %n seconde(s)</source>
        <translation>
            <numerusform>Retour à l&apos;accueil dans %n seconde</numerusform>
            <numerusform>Retour à l&apos;accueil dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Continue as Guest</source>
        <translation>Continuer en tant qu&apos;invité</translation>
    </message>
</context>
</TS>
