<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>Exporting %n row...</numerusform>
            <numerusform>Exporting %n rows...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>Properties of %n item</numerusform>
            <numerusform>Properties of %n items</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTypeText</name>
    <message>
        <source>program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillonbeck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1: %Ln object</numerusform>
            <numerusform>%1: %Ln objects</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>%n more is not shown.</numerusform>
            <numerusform>%n more are not shown.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>32-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open file location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>Do you really want to move %n item to the trash?</numerusform>
            <numerusform>Do you really want to move these %n items to the trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <comment>Bytes (short)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>Cancelled: %n object found in %1s</numerusform>
            <numerusform>Cancelled: %n objects found in %1s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>Found: %n object in your home folder in %1s (the index is off)</numerusform>
            <numerusform>Found: %n objects in your home folder in %1s (the index is off)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>Found: %n object in %1s</numerusform>
            <numerusform>Found: %n objects in %1s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>The file is longer: only its first %n MiB is shown.</numerusform>
            <numerusform>The file is longer: only its first %n MiB are shown.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1; %n file could not be searched completely</numerusform>
            <numerusform>%1; %n files could not be searched completely</numerusform>
        </translation>
    </message>
</context>
</TS>
