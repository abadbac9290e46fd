<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>Copyright © Ostrevaunce. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>Le manuel</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>Exportation de %n ligne...</numerusform>
            <numerusform>Exportation de %n lignes...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>La requête ne peut pas être lue&#xa0;: elle contient trop de caractères différents</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>L&apos;expression régulière &quot;%1&quot; n&apos;est pas valide&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>La requête booléenne est mal formée&#xa0;: les termes sont reliés par &quot;and&quot; ou &quot;or&quot;, &quot;not&quot; se place devant un terme et les parenthèses vont par paires</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>La requête est trop grande pour être évaluée (%1 termes, %2 opérateurs et parenthèses)&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v sur %m fichiers</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Propriétés de %1</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Cet élément n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>Cible du lien&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé le&#xa0;:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modifié le&#xa0;:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Dernier accès&#xa0;:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permissions&#xa0;:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire&#xa0;:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>Propriétés de %n élément</numerusform>
            <numerusform>Propriétés de %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>n&apos;existe plus</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>Plusieurs dossiers</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1&#xa0;; fichiers&#xa0;: %2, dossiers&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1 (décompte en cours...)</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>Nom de fichier&#xa0;: un nom ne peut pas contenir &quot;/&quot;&#xa0;; indiquez le dossier dans &quot;Dans le dossier&quot;</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Nom de fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>Dans le contenu&#xa0;: %1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>Dans le dossier&#xa0;: &quot;%1&quot; n&apos;est pas un chemin complet&#xa0;; le chemin d&apos;un dossier commence par &quot;/&quot;</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>Dans le dossier&#xa0;: le dossier &quot;%1&quot; ne peut pas être examiné&#xa0;: %2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>Dans le dossier&#xa0;: le dossier &quot;%1&quot; n&apos;existe pas (un guillemet double sans son pendant réunit les dossiers qui le suivent en un seul)</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>Dans le dossier&#xa0;: le dossier &quot;%1&quot; n&apos;existe pas</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>Dans le dossier&#xa0;: &quot;%1&quot; n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>Dans le dossier&#xa0;: le dossier &quot;%1&quot; est écarté par l&apos;exclusion &quot;!%2&quot;</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>Dans le contenu&#xa0;: les guillemets ne forment pas une expression&#xa0;; écrivez ses espaces sous la forme &quot;\ &quot;&#xa0;: %1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>Dans le dossier&#xa0;: le dossier &quot;%1&quot; est écarté par le chemin exclu &quot;%2&quot; des options</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nom ne peut être vide, ni &quot;.&quot; ou &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>Un nom ne peut contenir &quot;/&quot; ni de caractère NUL.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; existe déjà.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>Impossible de renommer &quot;%1&quot; en &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>Tri par %1&#xa0;: lecture des détails de chaque fichier...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>Tri par %1...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>Recherche des fichiers ayant le droit d&apos;exécution...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>Sélection des fichiers de la catégorie...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>Dernier accès</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Occurrences</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>Voulez-vous vraiment trier %1 éléments&#xa0;?
La collecte des données et le tri peuvent prendre plusieurs minutes.</translation>
    </message>
</context>
<context>
    <name>FileTypeText</name>
    <message>
        <source>program</source>
        <translation>programme</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Exécutable</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Recherche instantanée</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>&amp;Nouvelle recherche</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Fermer l&apos;onglet</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>&amp;Exporter les résultats...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout sé&amp;lectionner</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>Copier le &amp;nom</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>Copier le nom com&amp;plet</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Copier le c&amp;hemin</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Copier le c&amp;hemin</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>Recherche &amp;instantanée</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>&amp;Paramètres de recherche</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>Barre de &amp;filtres</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>Onglet &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>Onglet pr&amp;écédent</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>Dupliquer la recherche</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Restaurer la fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nouvelle recherche</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>Index&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>Index&#xa0;: prêt</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>Index&#xa0;: mise à jour...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>%1 est toujours en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>Séparé par des virgules</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>Le dossier temporaire ne peut pas être utilisé en toute sécurité : %1.
Les documents convertis vont dans %2 pour cette session.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1 : %2 objets</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>Les résultats n’ont pas pu être écrits dans %1 :
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">Aller au &amp;champ de recherche</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>Aller aux &amp;résultats</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>Sans l&apos;index, une recherche parcourt le dossier indiqué sous «&#xa0;Dans le dossier&#xa0;», ou sinon votre dossier personnel.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1 : %Ln objet</numerusform>
            <numerusform>%1 : %Ln objets</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>Aller au &amp;champ de recherche</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">Paramètres de recherche</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>Votre utilisateur n&apos;est pas administrateur (il n&apos;appartient ni au groupe sudo, ni à wheel, ni à admin).</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>La demande du mot de passe administrateur a été refusée.</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>Le mot de passe administrateur ne peut pas être demandé : pkexec n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>Le mot de passe administrateur n&apos;a pas pu être demandé : aucun agent d&apos;authentification ne fonctionne, ou le système ne le permet pas.</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>Seules les %1 premières correspondances sont affichées.</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>%n autre n&apos;est pas affichée.</numerusform>
            <numerusform>%n autres ne sont pas affichées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>Veuillez indiquer le dossier de la base de données des fichiers.</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>Le chemin de la base de données des fichiers doit être complet et commencer par «&#xa0;/&#xa0;»&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>Le chemin de la base de données des fichiers désigne un fichier, pas un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indexation</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>Gestionnaires</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>L&apos;indexation n&apos;est pas disponible lorsque %1 s&apos;exécute sans droits d&apos;administrateur.</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1, fixe</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1, amovible</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexé</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>Non indexé</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>Voulez-vous vraiment effacer l&apos;historique des recherches&#xa0;?</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>Impossible de modifier «&#xa0;Lancer au démarrage du système&#xa0;»&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>Impossible de modifier l&apos;entrée du menu contextuel des dossiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>Impossible de modifier l&apos;entrée du menu contextuel des dossiers.</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>L&apos;entrée du menu contextuel des dossiers n&apos;a pas été modifiée&#xa0;: le programme n&apos;a pas pu être démarré avec les droits d&apos;administrateur.</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">Impossible de modifier «&#xa0;Ignorer l&apos;invite du contrôle de compte d&apos;utilisateur&#xa0;»&#xa0;: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>L&apos;ancienne base de données des fichiers dans %1 a été conservée, car l&apos;index est en cours de mise à jour.</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>Rechercher avec %1...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>La règle qui évite la demande du mot de passe administrateur n&apos;a pas pu être modifiée : %1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>Tant que le mot de passe administrateur n&apos;est plus demandé, tout programme que vous lancez peut démarrer %1 avec les droits d&apos;administrateur sans mot de passe, et %1 peut lire tous les fichiers de cet ordinateur, y compris ceux des autres utilisateurs.

Ne plus demander le mot de passe administrateur ?</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">Liste des IFilter installés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>Nom du gestionnaire</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>Filtres de texte utilisés par la recherche de contenu, par extension de fichier. Décochez une extension pour l&apos;ignorer ; cliquez avec le bouton droit dans la liste pour désactiver ou activer un filtre entier.</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>Lancer au démarrage du système</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Exécuter en arrière-plan</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>Intégrer au menu contextuel des dossiers</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">Ignorer l&apos;invite du contrôle de compte d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>Enregistrer les recherches de tous les onglets en quittant</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Effacer l&apos;historique des recherches</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>Ne plus demander le mot de passe administrateur</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>Tant que cette option est activée, tout programme que vous lancez peut démarrer l&apos;indexeur sans mot de passe, et l&apos;indexeur lit le contenu de chaque fichier.</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>Chemin de la base de données des fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Reconstruire</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>Indexer automatiquement les nouveaux disques fixes</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>Indexer automatiquement les nouveaux disques amovibles</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>Indexer les disques locaux suivants&#xa0;:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>Nombre d&apos;objets</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>Chemins exclus&#xa0;:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>Désactiver le filtre</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>Activer les filtres</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>Ce filtre est désactivé. Cliquez avec le bouton droit dans la liste et choisissez-le sous « Activer les filtres » pour l&apos;utiliser de nouveau.</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1 (désactivé)</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>Filtre de texte brut</translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation>Filtre Office Open XML</translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation>Filtre OpenDocument</translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation>Recherche dans le contenu</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>Détecter automatiquement l&apos;encodage des fichiers sans BOM</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>Détecter et ignorer automatiquement les fichiers binaires dans les recherches de contenu</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>Utiliser le convertisseur PDF intégré</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Fermer les autres onglets</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>B</source>
        <comment>Bytes (short)</comment>
        <translation>o</translation>
    </message>
    <message>
        <source>Open file location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>Copier le nom complet</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>Voulez-vous vraiment mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>Voulez-vous vraiment mettre %n élément à la corbeille&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment mettre ces %n éléments à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>Impossible de mettre à la corbeille&#xa0;:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu afficher %1, et son dossier n&apos;a pas pu être ouvert non plus.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>Nom de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>Type d&apos;expression&#xa0;:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>Sous-chaîne</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booléenne</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>Dans le dossier</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>Dans le contenu</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Portée&#xa0;:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>Modifié entre</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>Plage de taille</translation>
    </message>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Show advanced options</source>
        <translation>Afficher les options avancées</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>La taille minimale n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>La taille minimale ne peut pas être négative.</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>La taille maximale n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>La taille maximale ne peut pas être négative.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Sélectionner le texte du contenu</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>Sélectionner les noms de fichiers</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>Noms de fichiers à inclure&#xa0;:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>Noms de fichiers à exclure&#xa0;:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Indiquez ici les noms de fichiers à rechercher.
• Saisissez chaque nom de fichier sur une ligne distincte.
• Un nom de fichier répond aux critères s&apos;il correspond à au moins une expression de la liste d&apos;inclusion et à aucune de la liste d&apos;exclusion.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Sélectionner le texte du contenu</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Indiquez ici le texte à rechercher dans le contenu des fichiers.
• Saisissez chaque texte sur une ligne distincte.
• Un fichier répond aux critères si l&apos;une de ses lignes correspond à au moins une expression de la liste d&apos;inclusion et à aucune de la liste d&apos;exclusion.</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>Texte à inclure&#xa0;:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>Texte à exclure&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>Sélectionner les dossiers</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>Dossiers à inclure&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>Dossiers à exclure&#xa0;:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>Indiquez ici les dossiers dans lesquels rechercher.
• Saisissez le chemin de chaque dossier sur une ligne distincte.
• Un fichier répond aux critères s&apos;il se trouve dans l&apos;un des dossiers à inclure et dans aucun des dossiers à exclure.</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>L&apos;expression régulière &quot;%1&quot; ne peut pas être recherchée dans le contenu des fichiers</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>L&apos;expression régulière &quot;%1&quot; ne peut pas être recherchée dans le contenu des fichiers&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>Sous-chaîne</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booléenne</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Correspondances</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Trouvés&#xa0;: %1 objets en %2 s</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Ligne entière</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nouvelle recherche</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">Le fichier est plus long : seuls ses %1 premiers Mio sont affichés.</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>Recherche refusée : %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>Recherche dans votre dossier personnel (l&apos;index est désactivé)...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>Annulé&#xa0;: %n objet trouvé en %1 s</numerusform>
            <numerusform>Annulé&#xa0;: %n objets trouvés en %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>Trouvé&#xa0;: %n objet dans votre dossier personnel en %1 s (l&apos;index est désactivé)</numerusform>
            <numerusform>Trouvés&#xa0;: %n objets dans votre dossier personnel en %1 s (l&apos;index est désactivé)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>Trouvé&#xa0;: %n objet en %1 s</numerusform>
            <numerusform>Trouvés&#xa0;: %n objets en %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>Le fichier est plus long : seul %n Mio est affiché.</numerusform>
            <numerusform>Le fichier est plus long : seuls ses %n premiers Mio sont affichés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1&#xa0;; %n fichier n&apos;a pas pu être entièrement parcouru</numerusform>
            <numerusform>%1&#xa0;; %n fichiers n&apos;ont pas pu être entièrement parcourus</numerusform>
        </translation>
    </message>
</context>
</TS>
