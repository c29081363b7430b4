<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>TApplication</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TExampleMenu</name>
    <message>
        <source>(keine Beispiele gefunden)</source>
        <translation>(no examples found)</translation>
    </message>
</context>
<context>
    <name>TLanguageSwitch</name>
    <message>
        <source>Die Übersetzung „%1“ fehlt in dieser Installation</source>
        <translation>The translation &quot;%1&quot; is missing from this installation</translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>TLC-Datei (Original-Format)</source>
        <translation>TLC file (original format)</translation>
    </message>
    <message>
        <source>Text-Datei</source>
        <translation>Text file</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Druckvorschau...</source>
        <translation>Print Preview...</translation>
    </message>
    <message>
        <source>Testfälle prüfen...</source>
        <translation>Check Test Cases...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zeile(n) einfügen</source>
        <translation>Insert Row(s)</translation>
    </message>
    <message>
        <source>Zeile(n) löschen</source>
        <translation>Delete Row(s)</translation>
    </message>
    <message>
        <source>Kommentar löschen</source>
        <translation>Delete Comment</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Registertyp</source>
        <translation>Register Type</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Normalgröße</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Alles markieren</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Zeile oberhalb einfügen</source>
        <translation>Insert Row Above</translation>
    </message>
    <message>
        <source>Zeile unterhalb einfügen</source>
        <translation>Insert Row Below</translation>
    </message>
    <message>
        <source>Zeile löschen</source>
        <translation>Delete Row</translation>
    </message>
    <message>
        <source>Hauptmenü</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Programmzeile</source>
        <translation>Program row</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ablaufprotokoll...</source>
        <translation>Run Trace...</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Statusleiste</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Schritte:</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>Befehl:</source>
        <translation>Cmd:</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
</context>
<context>
    <name>TProgramArea</name>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Programmbereich</source>
        <translation>Program area</translation>
    </message>
    <message>
        <source>Trenner zwischen Programm und Kommentar</source>
        <translation>Divider between program and comment</translation>
    </message>
    <message>
        <source>Programmtabelle</source>
        <translation>Program table</translation>
    </message>
    <message>
        <source>Kommentar zum Programm</source>
        <translation>Comment on the program</translation>
    </message>
    <message>
        <source>Programmzeiger</source>
        <translation>Program pointer</translation>
    </message>
    <message>
        <source>Befehl wählen</source>
        <translation>Choose a command</translation>
    </message>
</context>
<context>
    <name>TProgramCommand</name>
    <message>
        <source>Parameter ändern</source>
        <translation>Change parameter</translation>
    </message>
    <message>
        <source>Befehl löschen</source>
        <translation>Delete command</translation>
    </message>
    <message>
        <source>Befehl ändern</source>
        <translation>Change command</translation>
    </message>
    <message>
        <source>Zeilen einfügen</source>
        <translation>Insert rows</translation>
    </message>
    <message>
        <source>Zeilen löschen</source>
        <translation>Delete rows</translation>
    </message>
    <message>
        <source>Kommentar löschen</source>
        <translation>Delete comment</translation>
    </message>
</context>
<context>
    <name>TProgramGrid</name>
    <message>
        <source>Parameter der Programmzeile</source>
        <translation>Parameter of the program row</translation>
    </message>
    <message>
        <source>Haltepunkt</source>
        <translation>Breakpoint</translation>
    </message>
</context>
<context>
    <name>TPrompts</name>
    <message>
        <source>Tolvar - Program (*.tlp)</source>
        <translation>Tolvar - Program (*.tlp)</translation>
    </message>
    <message>
        <source>TLC-Datei (*.tlc)</source>
        <translation>TLC file (*.tlc)</translation>
    </message>
    <message>
        <source>Kompatible Dateien (*.tlp; *.tlc)</source>
        <translation>Compatible files (*.tlp; *.tlc)</translation>
    </message>
    <message>
        <source>Kompatible Dateien (*.tlp *.tlc)</source>
        <translation>Compatible files (*.tlp *.tlc)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>TLC - Datei (*.tlc)</source>
        <translation>TLC file (*.tlc)</translation>
    </message>
    <message>
        <source>Text - Datei (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Tolvar - Testfälle (*.tlt)</source>
        <translation>Tolvar test cases (*.tlt)</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
</context>
<context>
    <name>TRecoveryKeeper</name>
    <message>
        <source>Es gibt ungesicherte Änderungen aus einer früheren Sitzung. Wiederherstellen?</source>
        <translation>There are unsaved changes from an earlier session. Restore them?</translation>
    </message>
</context>
<context>
    <name>TRecoveryStore</name>
    <message>
        <source>Der Ordner „%1“ für die Wiederherstellungskopie kann nicht angelegt werden.</source>
        <translation>The folder &quot;%1&quot; for the recovery copy cannot be created.</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ der Wiederherstellungskopie kann nicht angelegt werden.</source>
        <translation>The lock file &quot;%1&quot; of the recovery copy cannot be created.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungskopie „%1“ kann nicht übernommen werden.</source>
        <translation>The recovery copy &quot;%1&quot; cannot be taken over.</translation>
    </message>
</context>
<context>
    <name>TRegisterArea</name>
    <message>
        <source>Datenregister</source>
        <translation>Data registers</translation>
    </message>
    <message>
        <source>Registerbereich</source>
        <translation>Register area</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registers</translation>
    </message>
    <message>
        <source>Registeranzahl</source>
        <translation>Register count</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Anzahl der Register</source>
        <translation>Number of registers</translation>
    </message>
    <message>
        <source>Registeranzahl übernehmen</source>
        <translation>Apply the register count</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Register leeren</source>
        <translation>Clear the registers</translation>
    </message>
</context>
<context>
    <name>TRegisterNeeds</name>
    <message>
        <source>Ein Fall kann erst übernommen werden, wenn das Programm nicht mehr läuft.</source>
        <translation>A case can be taken over only when the program is no longer running.</translation>
    </message>
    <message>
        <source>Das Beispiel braucht den Registertyp %1 und %2 Register. Bitte stellen Sie beides ein, wenn das laufende Programm angehalten ist.</source>
        <translation>The example needs the register type %1 and %2 registers. Please set both once the running program has stopped.</translation>
    </message>
</context>
<context>
    <name>TRunControls</name>
    <message>
        <source>Programm starten</source>
        <translation>Start the program</translation>
    </message>
    <message>
        <source>Programm stoppen</source>
        <translation>Stop the program</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>Programm zurücksetzen</source>
        <translation>Reset the program</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Pause je Schritt</source>
        <translation>Pause per step</translation>
    </message>
    <message>
        <source>Geschwindigkeit: Pause je Schritt in Millisekunden</source>
        <translation>Speed: pause per step in milliseconds</translation>
    </message>
    <message>
        <source>Schritt zurück</source>
        <translation>Step back</translation>
    </message>
</context>
<context>
    <name>TRunDisplay</name>
    <message>
        <source>Haltepunkt in Zeile %1</source>
        <translation>Breakpoint in row %1</translation>
    </message>
</context>
<context>
    <name>TTraceModel</name>
    <message>
        <source>%1 wird zu %2</source>
        <translation>%1 becomes %2</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Wert: vorher → nachher</source>
        <translation>Value: before → after</translation>
    </message>
</context>
<context>
    <name>TWindowFit</name>
    <message>
        <source>Zoom %1 % passt nicht auf den Bildschirm (%2 × %3 Pixel frei); am größten passen %4 %. Das Fenster wird in Normalgröße (100 %) gezeigt.</source>
        <translation>Zoom %1 % does not fit on the screen (%2 × %3 pixels free); the largest that fits is %4 %. The window is shown at normal size (100 %).</translation>
    </message>
</context>
<context>
    <name>TWorkRecovery</name>
    <message>
        <source>Keine Wiederherstellungskopie: %1</source>
        <translation>No recovery copy: %1</translation>
    </message>
</context>
<context>
    <name>TZoom</name>
    <message>
        <source>Ungültiger Zoom &quot;%1&quot;: erlaubt sind 100 bis 300 (Prozent) in Schritten von 25. Das Fenster wird in Normalgröße (100 %) gezeigt.</source>
        <translation>Invalid zoom &quot;%1&quot;: allowed are 100 to 300 (percent) in steps of 25. The window is shown at normal size (100 %).</translation>
    </message>
    <message>
        <source>Der Option --zoom fehlt der Wert, z. B. --zoom 200. Das Fenster wird in Normalgröße (100 %) gezeigt.</source>
        <translation>The option --zoom needs a value, e.g. --zoom 200. The window is shown at normal size (100 %).</translation>
    </message>
</context>
<context>
    <name>TdlgAddRow</name>
    <message>
        <source>Zeilen einfügen</source>
        <translation>Insert Rows</translation>
    </message>
    <message>
        <source>Zeilen einfügen und Adressen neu berechnen...</source>
        <translation>Insert rows and recompute the addresses...</translation>
    </message>
    <message>
        <source>Vor Zeile</source>
        <translation>Before row</translation>
    </message>
    <message>
        <source>Nach Zeile</source>
        <translation>After row</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>TdlgDelRow</name>
    <message>
        <source>Zeilen löschen</source>
        <translation>Delete Rows</translation>
    </message>
    <message>
        <source>Zeilen löschen und Adressen neu berechnen...</source>
        <translation>Delete rows and recompute the addresses...</translation>
    </message>
    <message>
        <source>Ab Zeile:</source>
        <translation>From row:</translation>
    </message>
    <message>
        <source>Ab Zeile</source>
        <translation>From row</translation>
    </message>
    <message>
        <source>Anzahl:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>TdlgRowBase</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TframeRegister</name>
    <message>
        <source>Register %1: %2</source>
        <translation>Register %1: %2</translation>
    </message>
    <message>
        <source>Streichhölzer</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Registernummer</source>
        <translation>Register number</translation>
    </message>
    <message>
        <source>Wert von Register %1</source>
        <translation>Value of register %1</translation>
    </message>
    <message>
        <source>Register %1</source>
        <translation>Register %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Hauptfenster</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TfrmTrace</name>
    <message>
        <source>Ablaufprotokoll</source>
        <translation>Run Trace</translation>
    </message>
    <message>
        <source>Ablaufprotokoll: Schritte des Laufs</source>
        <translation>Run trace: the steps of the run</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Exportieren...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Die gezeigten Schritte als CSV-Datei speichern</source>
        <translation>Save the steps shown as a CSV file</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Keine Schritte aufgezeichnet.</source>
        <translation>No steps recorded.</translation>
    </message>
    <message>
        <source>Die letzten %1 von %2 aufgezeichneten Schritten:</source>
        <translation>The last %1 of %2 recorded steps:</translation>
    </message>
    <message>
        <source>1 Schritt:</source>
        <translation>1 step:</translation>
    </message>
    <message>
        <source>%1 Schritte:</source>
        <translation>%1 steps:</translation>
    </message>
</context>
</TS>
