<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>Form1</name>
    <message>
        <source>Fresnelova zóna</source>
        <translation>Fresnel zone</translation>
    </message>
    <message>
        <source>Dvojklik nastaví překážku v polovině trasy (nejhorší případ)</source>
        <translation>Double-click puts the obstacle at mid-path (worst case)</translation>
    </message>
    <message>
        <source>Kmitočet</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Vzdálenost</source>
        <translation>Path length</translation>
    </message>
    <message>
        <source>Útlum trasy:</source>
        <translation>Path loss:</translation>
    </message>
    <message>
        <source>Výkon vysílače:</source>
        <translation>Tx power:</translation>
    </message>
    <message>
        <source>Citlivost přij.:</source>
        <translation>Rx sensitivity:</translation>
    </message>
    <message>
        <source>Anténa 1:</source>
        <translation>Antenna 1:</translation>
    </message>
    <message>
        <source>Antena 2:</source>
        <translation>Antenna 2:</translation>
    </message>
    <message>
        <source>Rezerva zisku:</source>
        <translation>Fade margin:</translation>
    </message>
    <message>
        <source>Útlum déšť</source>
        <translation>Rain att.</translation>
    </message>
    <message>
        <source>Parabola Dmin</source>
        <translation>Dish diam.</translation>
    </message>
    <message>
        <source>Poloviční šířka svazku/-3dB:</source>
        <translation>Half beamwidth/-3dB:</translation>
    </message>
    <message>
        <source>Pro anténu se předpokládá celková reálná účinnost -3dB</source>
        <translation>An overall real antenna efficiency of -3dB is assumed</translation>
    </message>
    <message>
        <source>Intenzita pole:</source>
        <translation>Field strength:</translation>
    </message>
    <message>
        <source>Vzdálenost k překážce</source>
        <translation>Distance to obstacle</translation>
    </message>
    <message>
        <source>od překážky:</source>
        <translation>from obst.:</translation>
    </message>
    <message>
        <source>Výška stožáru:</source>
        <translation>Mast height:</translation>
    </message>
    <message>
        <source>Odchylka pro -3dB:</source>
        <translation>Deviation for -3dB:</translation>
    </message>
    <message>
        <source>Zóna</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Poloměr</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>anténa %1</source>
        <translation>antenna %1</translation>
    </message>
    <message>
        <source>výsledky za místem chyby zůstaly beze změny</source>
        <translation>results after the failing step keep their earlier values</translation>
    </message>
    <message>
        <source>Při úpravě pole %1; %2</source>
        <translation>While editing %1; %2</translation>
    </message>
    <message>
        <source>Poloměr Fresnelových zón 1 až 4 u překážky, m</source>
        <translation>Radius of Fresnel zones 1 to 4 at the obstacle, m</translation>
    </message>
</context>
</TS>
