<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>Πνευματικά δικαιώματα © Ostrevaunce. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Ευχαριστίες</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Αρχική σελίδα</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Υποστήριξη</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>Το εγχειρίδιο</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>Εξαγωγή %n γραμμής...</numerusform>
            <numerusform>Εξαγωγή %n γραμμών...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Εξαγωγή αποτελεσμάτων</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>Το ερώτημα δεν μπορεί να διαβαστεί: περιέχει πάρα πολλούς διαφορετικούς χαρακτήρες</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>Η κανονική έκφραση &quot;%1&quot; δεν είναι έγκυρη: %2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>Το λογικό ερώτημα δεν είναι σωστά δομημένο: οι όροι ενώνονται με &quot;and&quot; ή &quot;or&quot;, το &quot;not&quot; μπαίνει πριν από έναν όρο και οι παρενθέσεις είναι ανά ζεύγη</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>Το ερώτημα είναι πολύ μεγάλο για να αξιολογηθεί (%1 όροι, %2 τελεστές και παρενθέσεις): %3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v από %m αρχεία</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 byte)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Ιδιότητες: %1</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Αυτό το στοιχείο δεν υπάρχει πια.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Θέση:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>Προορισμός συνδέσμου:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Δημιουργία:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Τροποποίηση:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Τελευταία πρόσβαση:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Δικαιώματα:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Κάτοχος:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>Ιδιότητες %n στοιχείου</numerusform>
            <numerusform>Ιδιότητες %n στοιχείων</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Δικαιώματα</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Κάτοχος</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>δεν υπάρχει πια</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Στοιχεία:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>Πολλοί φάκελοι</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1 — αρχεία: %2, φάκελοι: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1 (καταμέτρηση...)</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>Όνομα αρχείου: Ένα όνομα δεν μπορεί να περιέχει &quot;/&quot;· δώστε τον φάκελο στο &quot;Στον φάκελο&quot;</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Όνομα αρχείου: %1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>Στο περιεχόμενο: %1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>Στον φάκελο: Το &quot;%1&quot; δεν είναι πλήρης διαδρομή· η διαδρομή ενός φακέλου αρχίζει με &quot;/&quot;</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>Στον φάκελο: Ο φάκελος &quot;%1&quot; δεν μπορεί να εξεταστεί: %2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>Στον φάκελο: Ο φάκελος &quot;%1&quot; δεν υπάρχει (ένα διπλό εισαγωγικό χωρίς το ζευγάρι του ενώνει τους φακέλους που ακολουθούν σε έναν)</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>Στον φάκελο: Ο φάκελος &quot;%1&quot; δεν υπάρχει</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>Στον φάκελο: Το &quot;%1&quot; δεν είναι φάκελος</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>Στον φάκελο: Ο φάκελος &quot;%1&quot; παραλείπεται λόγω της εξαίρεσης &quot;!%2&quot;</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>Στο περιεχόμενο: Τα εισαγωγικά δεν σχηματίζουν φράση· γράψτε τα κενά της ως &quot;\ &quot;: %1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>Στον φάκελο: Ο φάκελος &quot;%1&quot; παραλείπεται λόγω της εξαιρούμενης διαδρομής &quot;%2&quot; των επιλογών</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Ένα όνομα δεν μπορεί να είναι κενό, &quot;.&quot; ή &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>Ένα όνομα δεν μπορεί να περιέχει &quot;/&quot; ή χαρακτήρα NUL.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>Το &quot;%1&quot; υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>Το &quot;%1&quot; δεν μπορεί να μετονομαστεί σε &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>Ταξινόμηση κατά %1: ανάγνωση των στοιχείων κάθε αρχείου...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>Ταξινόμηση κατά %1...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>Αναζήτηση αρχείων με δικαίωμα εκτέλεσης...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>Επιλογή των αρχείων της κατηγορίας...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>Τελευταία πρόσβαση</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Αντιστοιχίες</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>Θέλετε σίγουρα να ταξινομήσετε %1 στοιχεία;
Η συλλογή των δεδομένων και η ταξινόμηση μπορεί να διαρκέσουν αρκετά λεπτά.</translation>
    </message>
</context>
<context>
    <name>FileTypeText</name>
    <message>
        <source>program</source>
        <translation>πρόγραμμα</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Έγγραφο</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Εκτελέσιμο</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Π&amp;ροβολή</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ερ&amp;γαλεία</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Γλώσσα</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Άμεση αναζήτηση</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>&amp;Νέα αναζήτηση</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Κλείσιμο καρτέλας</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>&amp;Εξαγωγή αποτελεσμάτων...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Α&amp;ντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Επιλογή ό&amp;λων</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>Αντιγραφή &amp;ονόματος</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>Αντιγραφή &amp;πλήρους ονόματος</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Αντιγραφή διαδρο&amp;μής</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Αντιγραφή διαδρο&amp;μής</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>Ά&amp;μεση αναζήτηση</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>&amp;Παράμετροι αναζήτησης</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>Γραμμή &amp;φίλτρων</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>&amp;Επόμενη καρτέλα</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>Π&amp;ροηγούμενη καρτέλα</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Επιλογές...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Εγχειρίδιο</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>Αντιγραφή αναζήτησης</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Επαναφορά</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Επαναφορά παραθύρου</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Νέα αναζήτηση</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>Ευρετήριο: ανενεργό</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>Ευρετήριο: έτοιμο</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>Ευρετήριο: ενημέρωση...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>Το %1 εξακολουθεί να εκτελείται.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>Διαχωρισμένο με κόμματα</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>Ο προσωρινός φάκελος δεν μπορεί να χρησιμοποιηθεί με ασφάλεια: %1.
Τα έγγραφα που μετατρέπονται αποθηκεύονται στο %2 για αυτή την εκτέλεση.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(κανένας)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1: %2 αντικείμενα</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των αποτελεσμάτων στο %1:
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Με&amp;τονομασία</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">Μετάβαση στο πεδίο &amp;αναζήτησης</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>Μετάβαση στα απο&amp;τελέσματα</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>Χωρίς το ευρετήριο, μια αναζήτηση διατρέχει τον φάκελο που ορίζεται στο «Στον φάκελο», αλλιώς τον προσωπικό σας φάκελο.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1: %Ln αντικείμενο</numerusform>
            <numerusform>%1: %Ln αντικείμενα</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>Μετάβαση στο πεδίο &amp;αναζήτησης</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">Παράμετροι αναζήτησης</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>Ο χρήστης σας δεν είναι διαχειριστής (δεν ανήκει στην ομάδα sudo, wheel ή admin).</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>Το αίτημα για τον κωδικό πρόσβασης διαχειριστή απορρίφθηκε.</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>Δεν είναι δυνατό να ζητηθεί ο κωδικός πρόσβασης διαχειριστή: το pkexec δεν είναι εγκατεστημένο.</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>Δεν ήταν δυνατό να ζητηθεί ο κωδικός πρόσβασης διαχειριστή: δεν εκτελείται πράκτορας ταυτοποίησης ή το σύστημα δεν το επιτρέπει.</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>Εμφανίζονται μόνο οι πρώτες %1 αντιστοιχίες.</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>%n ακόμη δεν εμφανίζεται.</numerusform>
            <numerusform>%n ακόμη δεν εμφανίζονται.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>Εισαγάγετε τον φάκελο της βάσης δεδομένων αρχείων.</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>Η διαδρομή της βάσης δεδομένων αρχείων πρέπει να είναι πλήρης και να αρχίζει με «/»: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>Η διαδρομή της βάσης δεδομένων αρχείων δείχνει αρχείο, όχι φάκελο: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Ευρετηρίαση</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>Χειριστές αρχείων</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>Η ευρετηρίαση δεν είναι διαθέσιμη όταν το %1 εκτελείται χωρίς δικαιώματα διαχειριστή.</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1, σταθερός</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1, αφαιρούμενος</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Με ευρετήριο</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>Χωρίς ευρετήριο</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Ενημέρωση...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το ιστορικό αναζητήσεων;</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>Δεν ήταν δυνατή η αλλαγή της επιλογής «Εκκίνηση κατά την έναρξη του συστήματος»: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>Δεν ήταν δυνατή η αλλαγή της καταχώρισης στο μενού περιβάλλοντος των φακέλων: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>Δεν ήταν δυνατή η αλλαγή της καταχώρισης στο μενού περιβάλλοντος των φακέλων.</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>Η καταχώριση στο μενού περιβάλλοντος των φακέλων δεν άλλαξε: δεν ήταν δυνατή η εκκίνηση του προγράμματος με δικαιώματα διαχειριστή.</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">Δεν ήταν δυνατή η αλλαγή της επιλογής «Παράλειψη προτροπής Ελέγχου λογαριασμού χρήστη»: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>Η παλιά βάση δεδομένων αρχείων στο %1 διατηρήθηκε, επειδή το ευρετήριο ενημερώνεται.</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>Αναζήτηση με το %1...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>Ο κανόνας που παραλείπει την ερώτηση για τον κωδικό διαχειριστή δεν ήταν δυνατό να αλλάξει: %1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>Όσο παραλείπεται η ερώτηση για τον κωδικό διαχειριστή, κάθε πρόγραμμα που εκτελείτε μπορεί να ξεκινήσει το %1 με δικαιώματα διαχειριστή χωρίς κωδικό, και το %1 μπορεί να διαβάσει κάθε αρχείο σε αυτόν τον υπολογιστή, μαζί με τα αρχεία των άλλων χρηστών.

Παράλειψη της ερώτησης για τον κωδικό διαχειριστή;</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">Λίστα των IFilter που είναι εγκατεστημένα σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32-bit</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Επέκταση</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>Όνομα χειριστή</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>Φίλτρα κειμένου που χρησιμοποιεί η αναζήτηση περιεχομένου, ανά επέκταση αρχείου. Καταργήστε την επιλογή μιας επέκτασης για να την παραλείψετε· κάντε δεξί κλικ στη λίστα για να απενεργοποιήσετε ή να ενεργοποιήσετε ένα ολόκληρο φίλτρο.</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>Εκκίνηση κατά την έναρξη του συστήματος</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Εκτέλεση στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>Ενσωμάτωση στο μενού περιβάλλοντος των φακέλων</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">Παράλειψη προτροπής Ελέγχου λογαριασμού χρήστη</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>Αποθήκευση των αναζητήσεων όλων των καρτελών κατά την έξοδο</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Διαγραφή ιστορικού αναζητήσεων</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>Παράλειψη της ερώτησης για τον κωδικό διαχειριστή</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>Όσο είναι ενεργό, οποιοδήποτε πρόγραμμα εκτελείτε μπορεί να ξεκινήσει το πρόγραμμα ευρετηρίασης χωρίς κωδικό πρόσβασης, και το πρόγραμμα ευρετηρίασης διαβάζει το περιεχόμενο κάθε αρχείου.</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>Διαδρομή βάσης δεδομένων αρχείων:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Περιήγηση...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Αναδόμηση</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>Αυτόματη ευρετηρίαση νέων σταθερών μονάδων δίσκου</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>Αυτόματη ευρετηρίαση νέων αφαιρούμενων μονάδων δίσκου</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>Ευρετηρίαση των παρακάτω τοπικών μονάδων δίσκου:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Είδος</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>Πλήθος αντικειμένων</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>Εξαιρούμενες διαδρομές:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>Απενεργοποίηση φίλτρου</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>Ενεργοποίηση φίλτρων</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>Αυτό το φίλτρο είναι απενεργοποιημένο. Κάντε δεξί κλικ στη λίστα και επιλέξτε το στο «Ενεργοποίηση φίλτρων» για να το χρησιμοποιήσετε ξανά.</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1 (απενεργοποιημένο)</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>Φίλτρο απλού κειμένου</translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation>Φίλτρο Office Open XML</translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation>Φίλτρο OpenDocument</translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation>Αναζήτηση περιεχομένου</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>Αυτόματος εντοπισμός κωδικοποίησης αρχείων χωρίς BOM</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>Αυτόματος εντοπισμός και παράλειψη δυαδικών αρχείων στις αναζητήσεις περιεχομένου</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>Χρήση του ενσωματωμένου μετατροπέα PDF</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>Νέα καρτέλα</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Δημιουργία αντιγράφου</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Κλείσιμο των άλλων καρτελών</translation>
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
        <translation>Άνοιγμα θέσης αρχείου</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>Αντιγραφή πλήρους ονόματος</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Άνοιγμα</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Α&amp;ντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Ιδιότητες</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>Θέλετε σίγουρα να μετακινήσετε το «%1» στον κάδο απορριμμάτων;</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>Θέλετε σίγουρα να μετακινήσετε %n στοιχείο στον κάδο απορριμμάτων;</numerusform>
            <numerusform>Θέλετε σίγουρα να μετακινήσετε αυτά τα %n στοιχεία στον κάδο απορριμμάτων;</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Μετακίνηση στον κάδο απορριμμάτων</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>Δεν ήταν δυνατή η μετακίνηση στον κάδο απορριμμάτων:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>Κανένας διαχειριστής αρχείων δεν μπόρεσε να εμφανίσει το %1, ούτε μπόρεσε να ανοίξει ο φάκελός του.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Με&amp;τονομασία</translation>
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
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>Τύπος έκφρασης:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>Υποσυμβολοσειρά</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Ολόκληρη λέξη</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Κανονική έκφραση</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Λογική έκφραση</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Διάκριση πεζών-κεφαλαίων</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>Στον φάκελο</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Συμπερίληψη υποφακέλων</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>Στο περιεχόμενο</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Εμβέλεια:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>Τροποποίηση μεταξύ</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>Εύρος μεγέθους</translation>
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
        <translation>Εμφάνιση προχωρημένων επιλογών</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>Το ελάχιστο μέγεθος δεν είναι αριθμός.</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>Το ελάχιστο μέγεθος δεν μπορεί να είναι αρνητικό.</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>Το μέγιστο μέγεθος δεν είναι αριθμός.</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>Το μέγιστο μέγεθος δεν μπορεί να είναι αρνητικό.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Επιλογή κειμένου περιεχομένου</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>Επιλογή ονομάτων αρχείων</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>Ονόματα αρχείων προς συμπερίληψη:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>Ονόματα αρχείων προς εξαίρεση:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Εδώ ορίζετε ποια ονόματα αρχείων θα αναζητηθούν.
• Γράψτε κάθε όνομα αρχείου σε ξεχωριστή γραμμή.
• Ένα όνομα αρχείου πληροί τα κριτήρια αν ταιριάζει με μία τουλάχιστον έκφραση της λίστας συμπερίληψης και με καμία της λίστας εξαίρεσης.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Επιλογή κειμένου περιεχομένου</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Εδώ ορίζετε ποιο κείμενο θα αναζητηθεί στα περιεχόμενα των αρχείων.
• Γράψτε κάθε κείμενο σε ξεχωριστή γραμμή.
• Ένα αρχείο πληροί τα κριτήρια αν μια γραμμή του ταιριάζει με μία τουλάχιστον έκφραση της λίστας συμπερίληψης και με καμία της λίστας εξαίρεσης.</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>Κείμενο προς συμπερίληψη:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>Κείμενο προς εξαίρεση:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>Επιλογή φακέλων</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>Φάκελοι προς συμπερίληψη:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Περιήγηση...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>Φάκελοι προς εξαίρεση:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>Εδώ ορίζετε σε ποιους φακέλους θα γίνει η αναζήτηση.
• Γράψτε κάθε διαδρομή φακέλου σε ξεχωριστή γραμμή.
• Ένα αρχείο πληροί τα κριτήρια αν βρίσκεται σε έναν από τους φακέλους συμπερίληψης και σε κανέναν από τους φακέλους εξαίρεσης.</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>Η κανονική έκφραση &quot;%1&quot; δεν μπορεί να αναζητηθεί στο περιεχόμενο αρχείων</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>Η κανονική έκφραση &quot;%1&quot; δεν μπορεί να αναζητηθεί στο περιεχόμενο αρχείων: %2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>Υποσυμβολοσειρά</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Ολόκληρη λέξη</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Κανονική έκφραση</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Λογική έκφραση</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Διάκριση πεζών-κεφαλαίων</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Αντιστοιχίες</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Βρέθηκαν %1 αντικείμενα σε %2 δευτ.</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Αναδίπλωση λέξεων</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Ολόκληρη γραμμή</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Νέα αναζήτηση</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">Το αρχείο είναι μεγαλύτερο: εμφανίζονται μόνο τα πρώτα %1 MiB.</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>Η αναζήτηση απορρίφθηκε: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>Αναζήτηση στον προσωπικό σας φάκελο (το ευρετήριο είναι ανενεργό)...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>Ακυρώθηκε: βρέθηκε %n αντικείμενο σε %1 δευτ.</numerusform>
            <numerusform>Ακυρώθηκε: βρέθηκαν %n αντικείμενα σε %1 δευτ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>Βρέθηκε %n αντικείμενο στον προσωπικό σας φάκελο σε %1 δευτ. (το ευρετήριο είναι ανενεργό)</numerusform>
            <numerusform>Βρέθηκαν %n αντικείμενα στον προσωπικό σας φάκελο σε %1 δευτ. (το ευρετήριο είναι ανενεργό)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>Βρέθηκε %n αντικείμενο σε %1 δευτ.</numerusform>
            <numerusform>Βρέθηκαν %n αντικείμενα σε %1 δευτ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>Το αρχείο είναι μεγαλύτερο: εμφανίζεται μόνο το πρώτο %n MiB.</numerusform>
            <numerusform>Το αρχείο είναι μεγαλύτερο: εμφανίζονται μόνο τα πρώτα %n MiB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1· %n αρχείο δεν ήταν δυνατό να αναζητηθεί πλήρως</numerusform>
            <numerusform>%1· %n αρχεία δεν ήταν δυνατό να αναζητηθούν πλήρως</numerusform>
        </translation>
    </message>
</context>
</TS>
