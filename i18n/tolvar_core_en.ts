<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>TCliArgs</name>
    <message>
        <source>Option %1 braucht einen Wert.</source>
        <translation>Option %1 needs a value.</translation>
    </message>
    <message>
        <source>Unbekannte Option &quot;%1&quot;.</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Überzähliges Argument &quot;%1&quot;.</source>
        <translation>Unexpected argument &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TCliRunner</name>
    <message>
        <source>Unbekannter Registertyp &quot;%1&quot; (erlaubt: %2).</source>
        <translation>Unknown register type &quot;%1&quot; (allowed: %2).</translation>
    </message>
    <message>
        <source>Ungültige Registeranzahl &quot;%1&quot; (erlaubt: 1 bis 64).</source>
        <translation>Invalid number of registers &quot;%1&quot; (allowed: 1 to 64).</translation>
    </message>
    <message>
        <source>Ungültige Schrittgrenze &quot;%1&quot; (erlaubt: 0 für keine Grenze oder eine positive Zahl).</source>
        <translation>Invalid step limit &quot;%1&quot; (allowed: 0 for no limit or a positive number).</translation>
    </message>
    <message>
        <source>run braucht eine Programmdatei.</source>
        <translation>run needs a program file.</translation>
    </message>
    <message>
        <source>Ungültige Angabe --set &quot;%1&quot; (erwartet: Register=Wert, z. B. 1=5).</source>
        <translation>Invalid --set &quot;%1&quot; (expected: register=value, e.g. 1=5).</translation>
    </message>
    <message>
        <source>Register %1 gibt es nicht (erlaubt: 1 bis %2).</source>
        <translation>There is no register %1 (allowed: 1 to %2).</translation>
    </message>
    <message>
        <source>Schritte: %1</source>
        <translation>Steps: %1</translation>
    </message>
    <message>
        <source>Ende: Fehler: %1</source>
        <translation>End: error: %1</translation>
    </message>
    <message>
        <source>Ende: stp</source>
        <translation>End: stp</translation>
    </message>
    <message>
        <source>Ende: Schrittgrenze erreicht</source>
        <translation>End: step limit reached</translation>
    </message>
    <message>
        <source>Registertyp: %1</source>
        <translation>Register type: %1</translation>
    </message>
    <message>
        <source>Register %1: %2</source>
        <translation>Register %1: %2</translation>
    </message>
    <message>
        <source>show braucht eine Programmdatei.</source>
        <translation>show needs a program file.</translation>
    </message>
    <message>
        <source>convert braucht genau zwei Dateien: EIN AUS.</source>
        <translation>convert needs exactly two files: IN OUT.</translation>
    </message>
    <message>
        <source>Unbekannte Zielendung bei &quot;%1&quot; (erlaubt: .tlp, .tlc, .txt).</source>
        <translation>Unknown target extension in &quot;%1&quot; (allowed: .tlp, .tlc, .txt).</translation>
    </message>
    <message>
        <source>Der Name der Zieldatei &quot;%1&quot; ist kein gültiges UTF-8; bitte einen anderen Namen angeben.</source>
        <translation>The name of the target file &quot;%1&quot; is not valid UTF-8; please give another name.</translation>
    </message>
    <message>
        <source>Hilfe: tolvar-cli --help</source>
        <translation>Help: tolvar-cli --help</translation>
    </message>
    <message>
        <source>Kein Befehl angegeben.</source>
        <translation>No command given.</translation>
    </message>
    <message>
        <source>Unbekannter Befehl &quot;%1&quot;.</source>
        <translation>Unknown command &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Aufruf:
  tolvar-cli run DATEI [--type byte|shortint|word|smallint] [--registers N]
                 [--set R=W]... [--max-steps N] [--json]
                 [--trace DATEI.csv [--trace-limit N]]
  tolvar-cli show DATEI [--json]
  tolvar-cli convert EIN AUS
  tolvar-cli test FAELLE.tlt PROGRAMM... [--json] [--summary] [--junit DATEI]
                 [--threads N]
  tolvar-cli --help | --version
  --lang de|en  bei jedem Befehl: Sprache der Ausgaben (Vorgabe: de)

run      führt das Programm ab Zeile 1 aus wie der Start-Knopf, bis &quot;stp&quot;,
         ein Fehler oder die Schrittgrenze es beendet, und zeigt Schritte,
         Ende und alle Register.
           --type       Registertyp (Vorgabe: byte)
           --registers  Anzahl der Register, 1 bis 64 (Vorgabe: 8)
           --set R=W    setzt Register R (ab 1) vor dem Start auf W
           --max-steps  höchstens N Schritte (Vorgabe: 100000000, 0: keine Grenze)
           --json       Ausgabe als JSON-Objekt
           --trace      schreibt das Ablaufprotokoll (Schritt, Zeile, Befehl,
                        Register, Vorher, Nachher) als CSV für eine
                        Tabellenkalkulation nach DATEI.csv
           --trace-limit N
                        nur die letzten N Schritte ins Protokoll, 1 bis
                        1048575 (Vorgabe: 1048575)
show     zeigt die Programmtabelle und den Kommentar.
convert  liest EIN und schreibt AUS nach dessen Endung: .tlp, .tlc oder .txt.
test     prüft jedes PROGRAMM mit den Testfällen der Datei FAELLE.tlt und zeigt
         je Programm die bestandenen Fälle und jeden nicht bestandenen Fall mit
         allen falschen Registern, dann je Fall, wie viele Programme ihn
         bestehen, und die Summen.
           --json       Ausgabe als JSON-Objekt: Programme mit ihren Fällen,
                        Zusammenfassung je Fall und Summen
           --summary    nur die Zusammenfassung je Fall und die Summen
           --junit      schreibt zusätzlich einen JUnit-Bericht (XML) nach DATEI;
                        ein Name mit .tlp, .tlc oder .tlt oder eine der
                        Eingabedateien wird abgelehnt
           --threads    höchstens N Programme gleichzeitig (Vorgabe: alle Kerne)

Eine Datei mit der Endung .tlc wird importiert, jede andere als Programmdatei
gelesen.

Rückgabewert: 0 Programm hielt bei &quot;stp&quot; (oder Befehl erfolgreich),
1 Programmfehler, 2 Aufruf- oder Dateifehler, 3 Schrittgrenze erreicht;
bei test: 0 alle Fälle bestanden, 4 ein Fall nicht bestanden, 2 Aufruf- oder
Fehler in der Testfalldatei.
</source>
        <translation>Usage:
  tolvar-cli run FILE [--type byte|shortint|word|smallint] [--registers N]
                 [--set R=V]... [--max-steps N] [--json]
                 [--trace FILE.csv [--trace-limit N]]
  tolvar-cli show FILE [--json]
  tolvar-cli convert IN OUT
  tolvar-cli test CASES.tlt PROGRAM... [--json] [--summary] [--junit FILE]
                 [--threads N]
  tolvar-cli --help | --version
  --lang de|en  with any command: language of the output (default: de)

run      runs the program from line 1 like the Start button until &quot;stp&quot;,
         an error or the step limit ends it, and shows the steps, the end
         and all registers.
           --type       register type (default: byte)
           --registers  number of registers, 1 to 64 (default: 8)
           --set R=V    sets register R (from 1) to V before the start
           --max-steps  at most N steps (default: 100000000, 0: no limit)
           --json       output as a JSON object
           --trace      writes the trace (step, row, command, register,
                        before, after) as CSV for a spreadsheet to
                        FILE.csv
           --trace-limit N
                        only the last N steps into the trace, 1 to
                        1048575 (default: 1048575)
show     shows the program table and the comment.
convert  reads IN and writes OUT by its extension: .tlp, .tlc or .txt.
test     checks every PROGRAM against the test cases of the file CASES.tlt
         and shows for each program the cases passed and every failed case
         with all wrong registers, then for each case how many programs
         pass it, and the totals.
           --json       output as a JSON object: programs with their cases,
                        summary per case and totals
           --summary    only the summary per case and the totals
           --junit      also writes a JUnit report (XML) to FILE; a name
                        ending in .tlp, .tlc or .tlt or one of the input
                        files is refused
           --threads    at most N programs at a time (default: all cores)

A file ending in .tlc is imported, any other one read as a program file.

Exit status: 0 the program halted at &quot;stp&quot; (or the command succeeded),
1 program error, 2 usage or file error, 3 step limit reached;
for test: 0 all cases passed, 4 a case failed, 2 usage error or
errors in the case file.
</translation>
    </message>
    <message>
        <source>Das Ablaufprotokoll &quot;%1&quot; hätte die Endung einer Programm- oder Testfalldatei (.tlp, .tlc, .tlt); bitte einen Namen wie ablauf.csv angeben.</source>
        <translation>The trace &quot;%1&quot; would have the extension of a program or case file (.tlp, .tlc, .tlt); please give a name like trace.csv.</translation>
    </message>
    <message>
        <source>Der Name des Ablaufprotokolls &quot;%1&quot; ist kein gültiges UTF-8; bitte einen Namen wie ablauf.csv angeben.</source>
        <translation>The name of the trace &quot;%1&quot; is not valid UTF-8; please give a name like trace.csv.</translation>
    </message>
    <message>
        <source>Das Ablaufprotokoll &quot;%1&quot; würde die Programmdatei überschreiben; bitte einen Namen wie ablauf.csv angeben.</source>
        <translation>The trace &quot;%1&quot; would overwrite the program file; please give a name like trace.csv.</translation>
    </message>
    <message>
        <source>Ungültige Protokolllänge &quot;%1&quot; (erlaubt: 1 bis %2).</source>
        <translation>Invalid trace length &quot;%1&quot; (allowed: 1 to %2).</translation>
    </message>
    <message>
        <source>Option --trace braucht einen Dateinamen.</source>
        <translation>Option --trace needs a file name.</translation>
    </message>
    <message>
        <source>Option --trace-limit gilt nur zusammen mit --trace DATEI.csv.</source>
        <translation>Option --trace-limit only works together with --trace FILE.csv.</translation>
    </message>
</context>
<context>
    <name>TCliTest</name>
    <message>
        <source>Ungültige Anzahl --threads &quot;%1&quot; (erlaubt: ab 1).</source>
        <translation>Invalid number --threads &quot;%1&quot; (allowed: 1 or more).</translation>
    </message>
    <message>
        <source>Der JUnit-Bericht &quot;%1&quot; hätte die Endung einer Programm- oder Testfalldatei (.tlp, .tlc, .tlt); es wurde nichts geprüft und nichts geschrieben. Bitte einen Namen wie bericht.xml angeben.</source>
        <translation>The JUnit report &quot;%1&quot; would have the extension of a program or case file (.tlp, .tlc, .tlt); nothing was checked and nothing written. Please give a name like report.xml.</translation>
    </message>
    <message>
        <source>Der Name des JUnit-Berichts &quot;%1&quot; ist kein gültiges UTF-8; es wurde nichts geprüft und nichts geschrieben. Bitte einen Namen wie bericht.xml angeben.</source>
        <translation>The name of the JUnit report &quot;%1&quot; is not valid UTF-8; nothing was checked and nothing written. Please give a name like report.xml.</translation>
    </message>
    <message>
        <source>Der JUnit-Bericht &quot;%1&quot; würde die Eingabedatei &quot;%2&quot; überschreiben; es wurde nichts geprüft und nichts geschrieben. Bitte einen Namen wie bericht.xml angeben.</source>
        <translation>The JUnit report &quot;%1&quot; would overwrite the input file &quot;%2&quot;; nothing was checked and nothing written. Please give a name like report.xml.</translation>
    </message>
    <message>
        <source>Fall %1 (Zeile %2)</source>
        <translation>Case %1 (line %2)</translation>
    </message>
    <message>
        <source>%1 Fall</source>
        <translation>%1 case</translation>
    </message>
    <message>
        <source>%1 Fällen</source>
        <translation>%1 cases</translation>
    </message>
    <message>
        <source>%1: %2 von %3 bestanden</source>
        <translation>%1: %2 of %3 passed</translation>
    </message>
    <message>
        <source>Programme, die alle Fälle bestehen: %1 von %2</source>
        <translation>Programs passing all cases: %1 of %2</translation>
    </message>
    <message>
        <source> (%1 nicht lesbar)</source>
        <translation> (%1 unreadable)</translation>
    </message>
    <message>
        <source>1 Programm mit %1</source>
        <translation>1 program with %1</translation>
    </message>
    <message>
        <source>%1 Programme mit je %2</source>
        <translation>%1 programs with %2 each</translation>
    </message>
    <message>
        <source>Fälle: %1 von %2 bestanden, %3 nicht bestanden</source>
        <translation>Cases: %1 of %2 passed, %3 failed</translation>
    </message>
    <message>
        <source>, %1 nicht geprüft</source>
        <translation>, %1 not checked</translation>
    </message>
    <message>
        <source>%1 von %2 bestanden</source>
        <translation>%1 of %2 passed</translation>
    </message>
    <message>
        <source>Testfalldatei</source>
        <translation>Case file</translation>
    </message>
    <message>
        <source>test braucht eine Testfalldatei und mindestens ein Programm: test FAELLE.tlt PROGRAMM...</source>
        <translation>test needs a case file and at least one program: test CASES.tlt PROGRAM...</translation>
    </message>
    <message>
        <source>Die Testfalldatei %1 hat Fehler; es wurde nichts geprüft.</source>
        <translation>The case file %1 has errors; nothing was checked.</translation>
    </message>
    <message>
        <source> Es wurde nichts geprüft.</source>
        <translation> Nothing was checked.</translation>
    </message>
    <message>
        <source>%1: Warnung: %2</source>
        <translation>%1: warning: %2</translation>
    </message>
    <message>
        <source>%1: nicht geprüft: %2</source>
        <translation>%1: not checked: %2</translation>
    </message>
    <message>
        <source>Je Fall:</source>
        <translation>Per case:</translation>
    </message>
</context>
<context>
    <name>TDataType</name>
    <message>
        <source>Datenregister (Byte: 8 bit, unsigned)</source>
        <translation>Data registers (Byte: 8 bit, unsigned)</translation>
    </message>
    <message>
        <source>Datenregister (ShortInt: 8 bit, signed)</source>
        <translation>Data registers (ShortInt: 8 bit, signed)</translation>
    </message>
    <message>
        <source>Datenregister (Word: 16 bit, unsigned)</source>
        <translation>Data registers (Word: 16 bit, unsigned)</translation>
    </message>
    <message>
        <source>Datenregister (SmallInt: 16 bit, signed)</source>
        <translation>Data registers (SmallInt: 16 bit, signed)</translation>
    </message>
</context>
<context>
    <name>TDocument</name>
    <message>
        <source>Wollen Sie das aktuelle Programm speichern?</source>
        <translation>Do you want to save the current program?</translation>
    </message>
    <message>
        <source>Wollen Sie die Änderungen speichern?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Dieser Dateityp ist noch nicht implementiert.</source>
        <translation>This file type is not implemented yet.</translation>
    </message>
    <message>
        <source>[Unbenannt]</source>
        <translation>[Untitled]</translation>
    </message>
    <message>
        <source>(importiert)</source>
        <translation>(imported)</translation>
    </message>
    <message>
        <source>%1 (importiert)</source>
        <translation>%1 (imported)</translation>
    </message>
    <message>
        <source> (Kopie)</source>
        <translation> (copy)</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ein mitgeliefertes Beispiel und bleibt unverändert. Bitte speichern Sie Ihre Kopie unter einem anderen Namen.</source>
        <translation>The file %1 is an example shipped with the program and stays as it is. Please save your copy under another name.</translation>
    </message>
</context>
<context>
    <name>TFileError</name>
    <message>
        <source>Datei &quot;%1&quot; kann nicht erstellt werden. %2</source>
        <translation>File &quot;%1&quot; cannot be created. %2</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geöffnet werden. %2</source>
        <translation>File %1 cannot be opened. %2</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1.</source>
        <translation>The file is larger than %1.</translation>
    </message>
</context>
<context>
    <name>TFileErrors</name>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>In diesem Ordner kann keine Datei angelegt werden.</source>
        <translation>No file can be created in this folder.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Die Datei wird zu groß.</source>
        <translation>The file is getting too large.</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler beim Zugriff auf die Datei.</source>
        <translation>Input/output error while accessing the file.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>The name is too long.</translation>
    </message>
</context>
<context>
    <name>TInstruction</name>
    <message>
        <source>Zeiger steht auf leerem Programmplatz.</source>
        <translation>The pointer is on an empty program line.</translation>
    </message>
    <message>
        <source>Ungültige Sprungadresse bei Befehl Nr. %1.</source>
        <translation>Invalid jump address in instruction no. %1.</translation>
    </message>
    <message>
        <source>Ungültiges Register bei Befehl Nr. %1.</source>
        <translation>Invalid register in instruction no. %1.</translation>
    </message>
</context>
<context>
    <name>TProgramEdit</name>
    <message>
        <source>Achtung: Sie befinden sich innerhalb einer ISZ-Bedingung.
Diese wird durch den Befehl fehlerhaft.

Möchten Sie die Aktion dennoch durchführen?</source>
        <translation>Warning: you are inside an ISZ condition.
The command will break it.

Do you want to go ahead anyway?</translation>
    </message>
</context>
<context>
    <name>TTestCases</name>
    <message>
        <source>erwartet wird ein Fall wie %1 oder eine Kopfzeile wie &quot;Typ: word&quot;, gefunden &quot;%2&quot;.</source>
        <translation>expected a case like %1 or a header line like &quot;Typ: word&quot;, found &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Datei enthält keinen Fall; erwartet wird mindestens eine Zeile wie %1.</source>
        <translation>The file holds no case; expected at least one line like %1.</translation>
    </message>
    <message>
        <source>... und %1 weitere fehlerhafte Zeile</source>
        <translation>... and %1 more bad line</translation>
    </message>
    <message>
        <source>... und %1 weitere fehlerhafte Zeilen</source>
        <translation>... and %1 more bad lines</translation>
    </message>
    <message>
        <source>... und %1 weitere Warnung</source>
        <translation>... and %1 more warning</translation>
    </message>
    <message>
        <source>... und %1 weitere Warnungen</source>
        <translation>... and %1 more warnings</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>unbekannte Kopfzeile &quot;%1&quot; (erlaubt: Typ, Register, Schrittgrenze).</source>
        <translation>unknown header line &quot;%1&quot; (allowed: Typ, Register, Schrittgrenze).</translation>
    </message>
    <message>
        <source>die Kopfzeile &quot;%1&quot; muss vor dem ersten Fall stehen.</source>
        <translation>the header line &quot;%1&quot; must come before the first case.</translation>
    </message>
    <message>
        <source>die Kopfzeile &quot;%1&quot; steht schon weiter oben.</source>
        <translation>the header line &quot;%1&quot; already appears further up.</translation>
    </message>
    <message>
        <source>unbekannter Registertyp &quot;%1&quot; (erlaubt: %2).</source>
        <translation>unknown register type &quot;%1&quot; (allowed: %2).</translation>
    </message>
    <message>
        <source>ungültige Registeranzahl &quot;%1&quot; (erlaubt: 1 bis 64).</source>
        <translation>invalid number of registers &quot;%1&quot; (allowed: 1 to 64).</translation>
    </message>
    <message>
        <source>ungültige Schrittgrenze &quot;%1&quot; (erlaubt: 1 bis %2).</source>
        <translation>invalid step limit &quot;%1&quot; (allowed: 1 to %2).</translation>
    </message>
    <message>
        <source>&quot;=&gt;&quot; darf nur einmal in einem Fall stehen.</source>
        <translation>&quot;=&gt;&quot; may appear only once in a case.</translation>
    </message>
    <message>
        <source>mehr als %1 Fälle; eine Testfalldatei hat höchstens %1.</source>
        <translation>more than %1 cases; a case file holds at most %1.</translation>
    </message>
    <message>
        <source>erwartet wird Register=Wert wie R1=6%1, gefunden &quot;%2&quot;.</source>
        <translation>expected register=value like R1=6%1, found &quot;%2&quot;.</translation>
    </message>
    <message>
        <source> oder ein Ende (stp, Fehler, Schrittgrenze)</source>
        <translation> or an end (stp, Fehler, Schrittgrenze)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gehört rechts von &quot;=&gt;&quot;; links stehen nur die Eingaben wie R1=6.</source>
        <translation>&quot;%1&quot; belongs on the right of &quot;=&gt;&quot;; the left side holds only inputs like R1=6.</translation>
    </message>
    <message>
        <source>das Ende ist mehr als einmal angegeben (&quot;%1&quot;).</source>
        <translation>the end is given more than once (&quot;%1&quot;).</translation>
    </message>
    <message>
        <source>erwartet wird ein Register wie R1 vor &quot;=&quot;, gefunden &quot;%1&quot;.</source>
        <translation>expected a register like R1 before &quot;=&quot;, found &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Register %1 gibt es nicht (erlaubt: R1 bis R%2; die Anzahl setzt die Kopfzeile &quot;Register:&quot;).</source>
        <translation>there is no register %1 (allowed: R1 to R%2; the header line &quot;Register:&quot; sets the number).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine ganze Zahl (erwartet z. B. R%2=6).</source>
        <translation>&quot;%1&quot; is not a whole number (expected e.g. R%2=6).</translation>
    </message>
    <message>
        <source>R%1 steht auf einer Seite mehr als einmal.</source>
        <translation>R%1 appears more than once on one side.</translation>
    </message>
    <message>
        <source>R%1=%2 liegt außerhalb des Registertyps %3 (%4 bis %5) und wird als %6 gelesen.</source>
        <translation>R%1=%2 is outside the register type %3 (%4 to %5) and is read as %6.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <comment>end of a run</comment>
        <translation>error</translation>
    </message>
    <message>
        <source>Schrittgrenze</source>
        <comment>end of a run</comment>
        <translation>step limit</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <comment>end of a run</comment>
        <translation>cancelled</translation>
    </message>
</context>
<context>
    <name>TTestCheck</name>
    <message>
        <source>Fehler (%1)</source>
        <translation>error (%1)</translation>
    </message>
    <message>
        <source>Schrittgrenze (%1 Schritt)</source>
        <translation>step limit (%1 step)</translation>
    </message>
    <message>
        <source>Schrittgrenze (%1 Schritte)</source>
        <translation>step limit (%1 steps)</translation>
    </message>
    <message>
        <source>Ende: %1, erwartet %2</source>
        <translation>End: %1, expected %2</translation>
    </message>
    <message>
        <source>R%1 = %2, erwartet %3</source>
        <translation>R%1 = %2, expected %3</translation>
    </message>
</context>
<context>
    <name>TTextExport</name>
    <message>
        <source>Kommentar:</source>
        <translation>Comment:</translation>
    </message>
</context>
<context>
    <name>TTraceCsv</name>
    <message>
        <source>Schritt;Zeile;Befehl;Register;Vorher;Nachher</source>
        <translation>Step;Row;Command;Register;Before;After</translation>
    </message>
</context>
</TS>
