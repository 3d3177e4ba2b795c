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
</context>
</TS>
