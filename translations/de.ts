<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>Copyright © Ostrevaunce. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>Das Handbuch</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>%n Zeile wird exportiert...</numerusform>
            <numerusform>%n Zeilen werden exportiert...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>Die Abfrage kann nicht gelesen werden: Sie enthält zu viele verschiedene Zeichen</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>Der reguläre Ausdruck „%1“ ist ungültig: %2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>Die boolesche Abfrage ist nicht wohlgeformt: Begriffe werden mit &quot;and&quot; oder &quot;or&quot; verbunden, &quot;not&quot; steht vor einem Begriff, und Klammern kommen paarweise</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>Die Abfrage ist zu groß für die Auswertung (%1 Begriffe, %2 Operatoren und Klammern): %3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v von %m Dateien</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Bytes)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Dieses Element ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>Verknüpfungsziel:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Letzter Zugriff:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Berechtigungen:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Besitzer:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>Eigenschaften von %n Element</numerusform>
            <numerusform>Eigenschaften von %n Elementen</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elemente:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>Mehrere Ordner</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1; Dateien: %2, Ordner: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1 (wird gezählt...)</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>Dateiname: Ein Name kann kein „/“ enthalten; geben Sie den Ordner unter „Im Ordner“ an</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>Im Inhalt: %1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>Im Ordner: „%1“ ist kein vollständiger Pfad; der Pfad eines Ordners beginnt mit „/“</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>Im Ordner: Der Ordner „%1“ kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>Im Ordner: Der Ordner „%1“ existiert nicht (ein doppeltes Anführungszeichen ohne sein Gegenstück verbindet die folgenden Ordner zu einem)</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>Im Ordner: Der Ordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>Im Ordner: „%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>Im Ordner: Der Ordner „%1“ wird durch den Ausschluss „!%2“ ausgelassen</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>Im Inhalt: Anführungszeichen bilden keine Wortfolge; schreiben Sie ihre Leerzeichen als „\ “: %1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>Im Ordner: Der Ordner „%1“ wird durch den ausgeschlossenen Pfad „%2“ der Optionen ausgelassen</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Ein Name darf nicht leer, &quot;.&quot; oder &quot;..&quot; sein.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>Ein Name darf weder &quot;/&quot; noch ein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>„%1“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden.</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>Sortieren nach %1: die Details jeder Datei werden gelesen...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>Sortieren nach %1...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>Dateien mit Ausführungsrecht werden gesucht...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>Die Dateien der Kategorie werden ausgewählt...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>Letzter Zugriff</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>Möchten Sie wirklich %1 Einträge sortieren?
Das Sammeln der Daten und das Sortieren kann einige Minuten dauern.</translation>
    </message>
</context>
<context>
    <name>FileTypeText</name>
    <message>
        <source>program</source>
        <translation>Programm</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Ausführbar</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Sofortsuche</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>&amp;Neue Suche</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Tab &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>Ergebnisse &amp;exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>&amp;Namen kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>&amp;Vollständigen Namen kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>&amp;Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>&amp;Pfad kopieren</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>S&amp;ofortsuche</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>Such&amp;parameter</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>&amp;Filterleiste</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>&amp;Nächster Tab</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>&amp;Vorheriger Tab</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>Suche duplizieren</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Fenster wiederherstellen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Neue Suche</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>Index: deaktiviert</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>Index: bereit</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>Index: wird aktualisiert...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>%1 läuft weiterhin.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>Kommagetrennt</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>Der temporäre Ordner kann nicht sicher verwendet werden: %1.
Umgewandelte Dokumente werden bei diesem Start in %2 abgelegt.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1: %2 Objekte</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>Die Ergebnisse konnten nicht nach %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">&amp;Zum Suchfeld</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>Zu den &amp;Ergebnissen</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>Ohne Index durchsucht eine Suche den unter „Im Ordner“ angegebenen Ordner, sonst Ihren persönlichen Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1: %Ln Objekt</numerusform>
            <numerusform>%1: %Ln Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>&amp;Zum Suchfeld</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">Suchparameter</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>Ihr Benutzer ist kein Administrator (nicht in der Gruppe sudo, wheel oder admin).</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>Die Abfrage des Administratorpassworts wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>Das Administratorpasswort kann nicht abgefragt werden: pkexec ist nicht installiert.</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>Das Administratorpasswort konnte nicht abgefragt werden: Es läuft kein Authentifizierungsagent, oder das System erlaubt es nicht.</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>Es werden nur die ersten %1 Treffer angezeigt.</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>%n weiterer wird nicht angezeigt.</numerusform>
            <numerusform>%n weitere werden nicht angezeigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>Bitte geben Sie den Ordner für die Dateidatenbank ein.</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>Der Pfad der Dateidatenbank muss ein vollständiger Pfad sein, der mit „/“ beginnt: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>Der Pfad der Dateidatenbank bezeichnet eine Datei, keinen Ordner: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indizierung</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>Dateihandler</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>Die Indizierung ist nicht verfügbar, wenn %1 ohne Administratorrechte läuft.</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1, fest</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1, wechselbar</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indiziert</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>Nicht indiziert</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>Möchten Sie den Suchverlauf wirklich löschen?</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>„Beim Systemstart starten“ konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>Der Eintrag im Kontextmenü von Ordnern konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>Der Eintrag im Kontextmenü von Ordnern konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>Der Eintrag im Kontextmenü von Ordnern wurde nicht geändert: Das Programm konnte nicht mit Administratorrechten gestartet werden.</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">„Eingabeaufforderung der Benutzerkontensteuerung überspringen“ konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>Die alte Dateidatenbank in %1 wurde nicht entfernt, weil der Index gerade aktualisiert wird.</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>Mit %1 suchen...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>Die Regel, die die Abfrage des Administratorpassworts überspringt, konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>Solange die Abfrage des Administratorpassworts übersprungen wird, kann jedes Programm, das Sie ausführen, %1 ohne Passwort mit Administratorrechten starten, und %1 kann jede Datei auf diesem Computer lesen, auch die Dateien anderer Benutzer.

Abfrage des Administratorpassworts überspringen?</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">Liste der auf diesem Computer installierten IFilter.</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32-Bit</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Dateiendung</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>Name des Handlers</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>Textfilter, die die Inhaltssuche verwendet, nach Dateiendung. Entfernen Sie das Häkchen einer Dateiendung, um sie auszulassen; ein Rechtsklick in die Liste deaktiviert oder aktiviert einen ganzen Filter.</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>Beim Systemstart starten</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Im Hintergrund ausführen</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>In das Kontextmenü von Ordnern einbinden</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">Eingabeaufforderung der Benutzerkontensteuerung überspringen</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>Beim Beenden die Suchen aller Tabs speichern</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Suchverlauf löschen</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>Abfrage des Administratorpassworts überspringen</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>Solange dies eingeschaltet ist, kann jedes Programm, das Sie ausführen, den Indexer ohne Passwort starten, und der Indexer liest den Inhalt jeder Datei.</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>Pfad der Dateidatenbank:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Neu aufbauen</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>Neue feste Laufwerke automatisch indizieren</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>Neue Wechsellaufwerke automatisch indizieren</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>Folgende lokale Laufwerke indizieren:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>Anzahl der Objekte</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>Ausgeschlossene Pfade:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>Filter deaktivieren</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>Filter aktivieren</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>Dieser Filter ist deaktiviert. Klicken Sie mit der rechten Maustaste in die Liste und wählen Sie ihn unter „Filter aktivieren“, um ihn wieder zu verwenden.</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1 (deaktiviert)</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>Filter für reinen Text</translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation>Office-Open-XML-Filter</translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation>OpenDocument-Filter</translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation>Inhaltssuche</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>Kodierung von Dateien ohne BOM automatisch erkennen</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>Binärdateien automatisch erkennen und bei der Inhaltssuche überspringen</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>Integrierten PDF-Konverter verwenden</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Andere Tabs schließen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>B</source>
        <comment>Bytes (short)</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>Vollständigen Namen kopieren</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>Möchten Sie „%1“ wirklich in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>Möchten Sie dieses %n Element wirklich in den Papierkorb verschieben?</numerusform>
            <numerusform>Möchten Sie diese %n Elemente wirklich in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>Verschieben in den Papierkorb nicht möglich:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>Kein Dateimanager konnte %1 anzeigen, und auch sein Ordner ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>Ausdruckstyp:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>Teilzeichenfolge</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Boolesch</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>Im Ordner</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>Im Inhalt</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>Geändert zwischen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>Größenbereich</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Erweiterte Optionen anzeigen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>Die Mindestgröße ist keine Zahl.</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>Die Mindestgröße darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>Die Höchstgröße ist keine Zahl.</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>Die Höchstgröße darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Inhaltstext auswählen</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>Dateinamen auswählen</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>Einzuschließende Dateinamen:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>Auszuschließende Dateinamen:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Hier legen Sie fest, nach welchen Dateinamen gesucht wird.
• Geben Sie jeden Dateinamen in eine eigene Zeile ein.
• Ein Dateiname erfüllt die Bedingung, wenn er mindestens einem Ausdruck der Einschlussliste und keinem Ausdruck der Ausschlussliste entspricht.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Inhaltstext auswählen</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Hier legen Sie fest, nach welchem Text im Dateiinhalt gesucht wird.
• Geben Sie jeden Text in eine eigene Zeile ein.
• Eine Datei erfüllt die Bedingung, wenn eine ihrer Zeilen mindestens einem Ausdruck der Einschlussliste und keinem Ausdruck der Ausschlussliste entspricht.</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>Einzuschließender Text:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>Auszuschließender Text:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>Einzuschließende Ordner:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>Auszuschließende Ordner:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>Hier legen Sie fest, in welchen Ordnern gesucht wird.
• Geben Sie jeden Ordnerpfad in eine eigene Zeile ein.
• Eine Datei erfüllt die Bedingung, wenn sie in einem der einzuschließenden und in keinem der auszuschließenden Ordner liegt.</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>Der reguläre Ausdruck „%1“ kann nicht in Dateiinhalten gesucht werden</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>Der reguläre Ausdruck „%1“ kann nicht in Dateiinhalten gesucht werden: %2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>Teilzeichenfolge</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Boolesch</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Gefunden: %1 Objekte in %2 s</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Ganze Zeile</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Neue Suche</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">Die Datei ist länger: Nur die ersten %1 MiB werden angezeigt.</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>Suche abgelehnt: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>Ihr persönlicher Ordner wird durchsucht (der Index ist aus)...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>Abgebrochen: %n Objekt in %1 s gefunden</numerusform>
            <numerusform>Abgebrochen: %n Objekte in %1 s gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>Gefunden: %n Objekt in Ihrem persönlichen Ordner in %1 s (der Index ist aus)</numerusform>
            <numerusform>Gefunden: %n Objekte in Ihrem persönlichen Ordner in %1 s (der Index ist aus)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>Gefunden: %n Objekt in %1 s</numerusform>
            <numerusform>Gefunden: %n Objekte in %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>Die Datei ist länger: Nur das erste %n MiB wird angezeigt.</numerusform>
            <numerusform>Die Datei ist länger: Nur die ersten %n MiB werden angezeigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1; %n Datei konnte nicht vollständig durchsucht werden</numerusform>
            <numerusform>%1; %n Dateien konnten nicht vollständig durchsucht werden</numerusform>
        </translation>
    </message>
</context>
</TS>
