<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>THelp</name>
    <message>
        <source>Fehler: Die Hilfe-Datei konnte nicht geöffnet werden.</source>
        <translation>Error: the help file could not be opened.</translation>
    </message>
    <message>
        <source>Tolvar Computer XP - Kurzreferenz.pdf</source>
        <translation>Tolvar Computer XP - Quick Reference.pdf</translation>
    </message>
</context>
<context>
    <name>TPrintMgr</name>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Die Druckausgabe &quot;%1&quot; kann nicht erstellt werden</source>
        <translation>The print output &quot;%1&quot; cannot be created</translation>
    </message>
    <message>
        <source>Es ist kein Drucker ausgewählt</source>
        <translation>No printer is selected</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; nimmt den Druckauftrag nicht an</source>
        <translation>The printer &quot;%1&quot; does not accept the print job</translation>
    </message>
    <message>
        <source>Der Druckauftrag kann nicht gestartet werden</source>
        <translation>The print job cannot be started</translation>
    </message>
    <message>
        <source>Der Druckauftrag wurde auf Seite %1 abgebrochen</source>
        <translation>The print job was cancelled on page %1</translation>
    </message>
    <message>
        <source>Der Druckauftrag kann nicht abgeschlossen werden</source>
        <translation>The print job cannot be completed</translation>
    </message>
    <message>
        <source>Die Druckausgabe &quot;%1&quot; kann nicht erstellt werden. %2</source>
        <translation>The print output &quot;%1&quot; cannot be created. %2</translation>
    </message>
    <message>
        <source>Die Druckausgabe &quot;%1&quot; kann nicht vollständig geschrieben werden. %2</source>
        <translation>The print output &quot;%1&quot; cannot be written completely. %2</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname angegeben.</source>
        <translation>No file name is given.</translation>
    </message>
</context>
<context>
    <name>TPrinterQueue</name>
    <message>
        <source>Der Druckserver des Druckers &quot;%1&quot; ist nicht erreichbar</source>
        <translation>The print server of the printer &quot;%1&quot; cannot be reached</translation>
    </message>
    <message>
        <source>Den Drucker &quot;%1&quot; gibt es nicht</source>
        <translation>The printer &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; nimmt keine Druckaufträge an</source>
        <translation>The printer &quot;%1&quot; accepts no print jobs</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; hat den Druckauftrag nicht angenommen</source>
        <translation>The printer &quot;%1&quot; did not accept the print job</translation>
    </message>
    <message>
        <source>Der Druckauftrag am Drucker &quot;%1&quot; wurde abgebrochen</source>
        <translation>The print job on the printer &quot;%1&quot; was cancelled</translation>
    </message>
    <message>
        <source>Der Drucker &quot;%1&quot; ist angehalten; der Druckauftrag wartet in seiner Warteschlange</source>
        <translation>The printer &quot;%1&quot; is paused; the print job waits in its queue</translation>
    </message>
</context>
<context>
    <name>TTestCaseModel</name>
    <message>
        <source>Fall</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Erwartet</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Bestanden</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>%1 (Zeile %2)</source>
        <translation>%1 (line %2)</translation>
    </message>
</context>
<context>
    <name>TUpdateSoap</name>
    <message>
        <source>Die Antwort des Update-Dienstes ist keine gültige SOAP-Antwort: %1</source>
        <translation>The answer of the update service is not a valid SOAP answer: %1</translation>
    </message>
    <message>
        <source>1 Sekunde</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 Sekunden</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>%1 Millisekunden</source>
        <translation>%1 milliseconds</translation>
    </message>
    <message>
        <source>Die Antwort des Update-Dienstes ist größer als 1 MiB</source>
        <translation>The answer of the update service is larger than 1 MiB</translation>
    </message>
    <message>
        <source>Die Antwort des Update-Dienstes enthält eine DTD oder Entity-Deklaration; solche Antworten werden nicht gelesen</source>
        <translation>The answer of the update service contains a DTD or entity declaration; such answers are not read</translation>
    </message>
    <message>
        <source>Die Antwort des Update-Dienstes ist tiefer als %1 Ebenen verschachtelt</source>
        <translation>The answer of the update service is nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>kein SOAP-Umschlag</source>
        <translation>no SOAP envelope</translation>
    </message>
    <message>
        <source>kein SOAP-Umschlag mit Rumpf</source>
        <translation>no SOAP envelope with a body</translation>
    </message>
    <message>
        <source>Der Update-Dienst meldet einen Fehler: %1</source>
        <translation>The update service reports an error: %1</translation>
    </message>
    <message>
        <source>kein Rückgabewert</source>
        <translation>no return value</translation>
    </message>
    <message>
        <source>der Rückgabewert ist kein einfacher Wert</source>
        <translation>the return value is not a simple value</translation>
    </message>
    <message>
        <source>Die Antwort des Update-Dienstes auf %1 ist keine 32-Bit-Ganzzahl: %2</source>
        <translation>The answer of the update service to %1 is not a 32-bit integer: %2</translation>
    </message>
    <message>
        <source>Die Beschreibung des Update-Dienstes nennt keine Adresse für den Dienst %1 und den Port %2</source>
        <translation>The description of the update service names no address for the service %1 and the port %2</translation>
    </message>
    <message>
        <source>Der Update-Dienst unter %1 hat nicht innerhalb von %2 geantwortet</source>
        <translation>The update service at %1 did not answer within %2</translation>
    </message>
    <message>
        <source>Der Update-Dienst unter %1 ist nicht erreichbar: Die Verbindung wurde abgelehnt</source>
        <translation>The update service at %1 cannot be reached: the connection was refused</translation>
    </message>
    <message>
        <source>Der Update-Dienst unter %1 ist nicht erreichbar: Der Rechner %2 wurde nicht gefunden</source>
        <translation>The update service at %1 cannot be reached: the host %2 was not found</translation>
    </message>
    <message>
        <source>Der Update-Dienst unter %1 hat die Verbindung vorzeitig beendet</source>
        <translation>The update service at %1 closed the connection early</translation>
    </message>
    <message>
        <source>Der Update-Dienst unter %1 ist nicht erreichbar: %2</source>
        <translation>The update service at %1 cannot be reached: %2</translation>
    </message>
    <message>
        <source>Der Update-Dienst meldet einen Fehler</source>
        <translation>The update service reports an error</translation>
    </message>
    <message>
        <source>Der Update-Dienst unter %1 meldet den HTTP-Fehler %2</source>
        <translation>The update service at %1 reports the HTTP error %2</translation>
    </message>
    <message>
        <source>Die Adresse des Update-Dienstes ist keine gültige Web-Adresse: %1</source>
        <translation>The address of the update service is not a valid web address: %1</translation>
    </message>
</context>
<context>
    <name>TdlgAbout</name>
    <message>
        <source>Version {VERSION}</source>
        <translation>Version {VERSION}</translation>
    </message>
    <message>
        <source>• Entwicklung/Design •</source>
        <translation>• Development/Design •</translation>
    </message>
    <message>
        <source>Das Tolvar-Team</source>
        <translation>The Tolvar team</translation>
    </message>
    <message>
        <source>• Website •</source>
        <translation>• Website •</translation>
    </message>
    <message>
        <source>• Grundidee •</source>
        <translation>• Basic idea •</translation>
    </message>
    <message>
        <source>Nach dem Modell der Registermaschine aus dem Informatikunterricht</source>
        <translation>After the register machine of computer science lessons</translation>
    </message>
    <message>
        <source>• Bugreports/Wünsche •</source>
        <translation>• Bug reports/Wishes •</translation>
    </message>
    <message>
        <source>Eine nette eMail an</source>
        <translation>A friendly e-mail to</translation>
    </message>
    <message>
        <source>wird garantiert beantwortet ;)</source>
        <translation>is sure to be answered ;)</translation>
    </message>
    <message>
        <source>• Anmerkung •</source>
        <translation>• Note •</translation>
    </message>
    <message>
        <source>• Besonderer Dank geht an •</source>
        <translation>• Special thanks go to •</translation>
    </message>
    <message>
        <source>· das Qt-Projekt für die Oberflächen-Bibliothek</source>
        <translation>· the Qt project for the user interface library</translation>
    </message>
    <message>
        <source>· das Tolvar-Team für die Rahmen-Grafik</source>
        <translation>· the Tolvar team for the frame artwork</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Hintergrundbild</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>Mitwirkende</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TdlgSettings</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Dateitypen</source>
        <translation>File types</translation>
    </message>
    <message>
        <source>mit .tlp-Dateien verknüpfen</source>
        <translation>Link with .tlp files</translation>
    </message>
    <message>
        <source>mit .tlc-Dateien verknüpfen</source>
        <translation>Link with .tlc files</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TdlgTestCases</name>
    <message>
        <source>Testfälle öffnen</source>
        <translation>Open test cases</translation>
    </message>
    <message>
        <source>Tolvar - Testfälle (*.tlt);;Alle Dateien (*)</source>
        <translation>Tolvar test cases (*.tlt);;All files (*)</translation>
    </message>
    <message>
        <source>Testfälle prüfen</source>
        <translation>Check test cases</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Choose file...</translation>
    </message>
    <message>
        <source>Fehler in der Testfalldatei</source>
        <translation>Errors in the case file</translation>
    </message>
    <message>
        <source>Warnungen zur Testfalldatei</source>
        <translation>Warnings about the case file</translation>
    </message>
    <message>
        <source>Fälle</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fall übernehmen</source>
        <translation>Use case</translation>
    </message>
    <message>
        <source>Setzt Registertyp, Registeranzahl und Werte auf die Eingaben des Falls und den Zeiger auf Zeile 1, zum schrittweisen Ausführen</source>
        <translation>Sets register type, register count and values to the inputs of the case and the pointer to line 1, for stepping through</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Prüfe...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Die Testfalldatei hat Fehler; es wurde nichts geprüft.</source>
        <translation>The case file has errors; nothing was checked.</translation>
    </message>
    <message>
        <source>%1 von %2 Fall bestanden</source>
        <translation>%1 of %2 case passed</translation>
    </message>
    <message>
        <source>%1 von %2 Fällen bestanden</source>
        <translation>%1 of %2 cases passed</translation>
    </message>
    <message>
        <source>Abgebrochen: %1, %2 nicht zu Ende geprüft</source>
        <translation>Cancelled: %1, %2 not checked to the end</translation>
    </message>
    <message>
        <source> (Registertyp %1, %2 Register, Schrittgrenze %3)</source>
        <translation> (register type %1, %2 registers, step limit %3)</translation>
    </message>
    <message>
        <source>Warnung: %1</source>
        <translation>Warning: %1</translation>
    </message>
</context>
<context>
    <name>TdlgUpdate</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation>Program version:</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Aktuelle Version:</source>
        <translation>Latest version:</translation>
    </message>
    <message>
        <source>Aktuelle Version</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source>Ergebnis: </source>
        <translation>Result: </translation>
    </message>
    <message>
        <source>Prüfung läuft</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>[prüfen]</source>
        <translation>[check]</translation>
    </message>
    <message>
        <source>Nicht geprüft...</source>
        <translation>Not checked...</translation>
    </message>
    <message>
        <source>Es gibt eine neuere Version auf %1</source>
        <translation>There is a newer version at %1</translation>
    </message>
    <message>
        <source>Diese Version ist aktuell.</source>
        <translation>This version is up to date.</translation>
    </message>
</context>
</TS>
