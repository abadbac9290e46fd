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
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation type="vanished">Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Pfad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="vanished">Größe</translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="vanished">Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="vanished">Geändert</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation type="vanished">Letzter Zugriff</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="vanished">Typ</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation type="vanished">Treffer</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation type="vanished">Möchten Sie wirklich %1 Einträge sortieren?
Das Sammeln der Daten und das Sortieren kann einige Minuten dauern.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation type="vanished">Alle</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="vanished">Ordner</translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="vanished">Dokument</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation type="vanished">Ausführbar</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="vanished">Bild</translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="vanished">Musik</translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="vanished">Video</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="vanished">&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="vanished">&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="vanished">&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="vanished">E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="vanished">&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="vanished">&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="vanished">Symbolleiste</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation type="vanished">Sofortsuche</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation type="vanished">Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation type="vanished">&amp;Neue Suche</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation type="vanished">Tab &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation type="vanished">Ergebnisse &amp;exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="vanished">&amp;Beenden</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="vanished">&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="vanished">&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="vanished">&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="vanished">Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation type="vanished">&amp;Namen kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation type="vanished">&amp;Vollständigen Namen kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation type="vanished">&amp;Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation type="vanished">&amp;Pfad kopieren</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="vanished">&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation type="vanished">S&amp;ofortsuche</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation type="vanished">Such&amp;parameter</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation type="vanished">&amp;Filterleiste</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation type="vanished">&amp;Nächster Tab</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation type="vanished">&amp;Vorheriger Tab</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="vanished">&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="vanished">&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="vanished">Ü&amp;ber</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation type="vanished">Suche duplizieren</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="vanished">&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation type="vanished">Fenster wiederherstellen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="vanished">Minimieren</translation>
    </message>
    <message>
        <source>New search</source>
        <translation type="vanished">Neue Suche</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation type="vanished">Index: deaktiviert</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation type="vanished">Index: bereit</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation type="vanished">Index: wird aktualisiert...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation type="vanished">%1 läuft weiterhin.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation type="vanished">Kommagetrennt</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation type="vanished">Es werden nur die ersten %1 Treffer angezeigt.</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation type="vanished">Neuer Tab</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="vanished">Duplizieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation type="vanished">Andere Tabs schließen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>KB</source>
        <translation type="vanished">KB</translation>
    </message>
    <message>
        <source>B</source>
        <comment>Bytes (short)</comment>
        <translation type="vanished">B</translation>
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
        <translation>Groß-/Kleinschreibung beachten</translation>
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
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation type="vanished">Treffer</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Datei</translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="vanished">Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="vanished">Fertig</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="vanished">Suche läuft...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Gefunden: %1 Objekte in %2 s</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="vanished">Zeilenumbruch</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation type="vanished">Ganze Zeile</translation>
    </message>
    <message>
        <source>New search</source>
        <translation type="vanished">Neue Suche</translation>
    </message>
</context>
</TS>
