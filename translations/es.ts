<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Copyright © Ostrevaunce. All rights reserved.</source>
        <translation>Copyright © Ostrevaunce. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>The manual</source>
        <translation>El manual</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message numerus="yes">
        <source>Exporting %n rows...</source>
        <translation>
            <numerusform>Exportando %n fila...</numerusform>
            <numerusform>Exportando %n filas...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar resultados</translation>
    </message>
</context>
<context>
    <name>ExpressionMatcher</name>
    <message>
        <source>The query cannot be read: it holds too many different characters</source>
        <translation>No se puede leer la consulta: contiene demasiados caracteres distintos</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2</source>
        <translation>La expresión regular &quot;%1&quot; no es válida: %2</translation>
    </message>
</context>
<context>
    <name>ExpressionParser</name>
    <message>
        <source>The boolean query is not well formed: terms are joined by &quot;and&quot; or &quot;or&quot;, &quot;not&quot; stands before a term, and parentheses come in pairs</source>
        <translation>La consulta booleana no está bien formada: los términos se unen con &quot;and&quot; u &quot;or&quot;, &quot;not&quot; va delante de un término y los paréntesis van en pares</translation>
    </message>
    <message>
        <source>The query is too large to evaluate (%1 terms, %2 operators and parentheses): %3</source>
        <translation>La consulta es demasiado grande para evaluarla (%1 términos, %2 operadores y paréntesis): %3</translation>
    </message>
</context>
<context>
    <name>FactsProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%v of %m files</source>
        <translation>%v de %m archivos</translation>
    </message>
</context>
<context>
    <name>FilePropertiesDialog</name>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>%1 Properties</source>
        <translation>Propiedades de %1</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Este elemento ya no existe.</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Link target:</source>
        <translation>Destino del enlace:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creado:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Último acceso:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permisos:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propietario:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>Propiedades de %n elemento</numerusform>
            <numerusform>Propiedades de %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>ya no existe</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementos:</translation>
    </message>
    <message>
        <source>Several folders</source>
        <translation>Varias carpetas</translation>
    </message>
    <message>
        <source>%1; files: %2, folders: %3</source>
        <translation>%1; archivos: %2, carpetas: %3</translation>
    </message>
    <message>
        <source>%1 (counting...)</source>
        <translation>%1 (contando...)</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>File name: A name cannot hold &quot;/&quot;; give the folder in &quot;In directory&quot;</source>
        <translation>Nombre de archivo: un nombre no puede contener &quot;/&quot;; indique la carpeta en &quot;En la carpeta&quot;</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Nombre de archivo: %1</translation>
    </message>
    <message>
        <source>In contents: %1</source>
        <translation>En el contenido: %1</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a full path; a folder&apos;s path starts with &quot;/&quot;</source>
        <translation>En la carpeta: &quot;%1&quot; no es una ruta completa; la ruta de una carpeta empieza por &quot;/&quot;</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; cannot be examined: %2</source>
        <translation>En la carpeta: no se puede examinar la carpeta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist (a double quote without its pair joins the folders after it into one)</source>
        <translation>En la carpeta: la carpeta &quot;%1&quot; no existe (unas comillas dobles sin su pareja unen en una sola las carpetas que les siguen)</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; does not exist</source>
        <translation>En la carpeta: la carpeta &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>In directory: &quot;%1&quot; is not a folder</source>
        <translation>En la carpeta: &quot;%1&quot; no es una carpeta</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclusion &quot;!%2&quot;</source>
        <translation>En la carpeta: la carpeta &quot;%1&quot; queda fuera por la exclusión &quot;!%2&quot;</translation>
    </message>
    <message>
        <source>In contents: Double quotes do not make a phrase; write its blanks as &quot;\ &quot;: %1</source>
        <translation>En el contenido: las comillas no forman una frase; escriba sus espacios como &quot;\ &quot;: %1</translation>
    </message>
    <message>
        <source>In directory: The folder &quot;%1&quot; is left out by the exclude path &quot;%2&quot; of the options</source>
        <translation>En la carpeta: la carpeta &quot;%1&quot; queda fuera por la ruta excluida &quot;%2&quot; de las opciones</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>A name cannot be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nombre no puede estar vacío ni ser &quot;.&quot; o &quot;..&quot;.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;/&quot; or a NUL character.</source>
        <translation>Un nombre no puede contener &quot;/&quot; ni un carácter NUL.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>&quot;%1&quot; ya existe.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed to &quot;%2&quot;.</source>
        <translation>No se puede cambiar el nombre de &quot;%1&quot; a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Sorting by %1: reading the details of every file...</source>
        <translation>Ordenando por %1: leyendo los detalles de cada archivo...</translation>
    </message>
    <message>
        <source>Sorting by %1...</source>
        <translation>Ordenando por %1...</translation>
    </message>
    <message>
        <source>Looking for files with an execute bit...</source>
        <translation>Buscando archivos con permiso de ejecución...</translation>
    </message>
    <message>
        <source>Picking the files of the category...</source>
        <translation>Eligiendo los archivos de la categoría...</translation>
    </message>
</context>
<context>
    <name>FileTableColumns</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Last Accessed</source>
        <translation>Último acceso</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Do you really want to sort %1 items?
Gathering data and sorting could take several minutes.</source>
        <translation>¿Seguro que desea ordenar %1 elementos?
Reunir los datos y ordenarlos puede tardar varios minutos.</translation>
    </message>
</context>
<context>
    <name>FileTypeText</name>
    <message>
        <source>program</source>
        <translation>programa</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Ejecutable</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Búsqueda instantánea</translation>
    </message>
    <message>
        <source>Quillonbeck</source>
        <translation>Quillonbeck</translation>
    </message>
    <message>
        <source>&amp;New Search</source>
        <translation>&amp;Nueva búsqueda</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Cerrar pestaña</translation>
    </message>
    <message>
        <source>&amp;Export Results...</source>
        <translation>&amp;Exportar resultados...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Copy &amp;Name</source>
        <translation>Copiar &amp;nombre</translation>
    </message>
    <message>
        <source>Copy &amp;Full Name</source>
        <translation>Copiar nombre com&amp;pleto</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Copiar &amp;ruta</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Copiar &amp;ruta</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Instant Search</source>
        <translation>Búsqueda &amp;instantánea</translation>
    </message>
    <message>
        <source>&amp;Search Parameters</source>
        <translation>&amp;Parámetros de búsqueda</translation>
    </message>
    <message>
        <source>&amp;Filter Bar</source>
        <translation>Barra de &amp;filtros</translation>
    </message>
    <message>
        <source>&amp;Next Tab</source>
        <translation>Pestaña &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous Tab</source>
        <translation>Pestaña &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Duplicate search</source>
        <translation>Duplicar búsqueda</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Restaurar ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nueva búsqueda</translation>
    </message>
    <message>
        <source>Index: disabled</source>
        <translation>Índice: desactivado</translation>
    </message>
    <message>
        <source>Index: ready</source>
        <translation>Índice: listo</translation>
    </message>
    <message>
        <source>Index: updating...</source>
        <translation>Índice: actualizando...</translation>
    </message>
    <message>
        <source>%1 is still running.</source>
        <translation>%1 sigue en ejecución.</translation>
    </message>
    <message>
        <source>Comma separated</source>
        <translation>Separado por comas</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>The temporary folder cannot be used safely: %1.
Converted documents go to %2 for this run.</source>
        <translation>La carpeta temporal no se puede usar de forma segura: %1.
Los documentos convertidos van a %2 durante esta ejecución.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>%1: %2 objects</source>
        <translation type="vanished">%1: %2 objetos</translation>
    </message>
    <message>
        <source>The results could not be written to %1:
%2</source>
        <translation>No se pudieron escribir los resultados en %1:
%2</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambiar nom&amp;bre</translation>
    </message>
    <message>
        <source>Go to &amp;Search Field</source>
        <translation type="vanished">Ir al &amp;campo de búsqueda</translation>
    </message>
    <message>
        <source>Go to &amp;Results</source>
        <translation>Ir a los &amp;resultados</translation>
    </message>
    <message>
        <source>Without the index, a search walks the folder named under &quot;In directory&quot;, or else your home folder.</source>
        <translation>Sin el índice, una búsqueda recorre la carpeta indicada en «En la carpeta» o, si no, su carpeta personal.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln objects</source>
        <translation>
            <numerusform>%1: %Ln objeto</numerusform>
            <numerusform>%1: %Ln objetos</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to S&amp;earch Field</source>
        <translation>Ir al &amp;campo de búsqueda</translation>
    </message>
    <message>
        <source>Search Parameters</source>
        <translation type="vanished">Parámetros de búsqueda</translation>
    </message>
    <message>
        <source>Your user is not an administrator (not in the sudo, wheel or admin group).</source>
        <translation>Su usuario no es administrador (no pertenece al grupo sudo, wheel ni admin).</translation>
    </message>
    <message>
        <source>The administrator password prompt was refused.</source>
        <translation>Se rechazó la solicitud de la contraseña de administrador.</translation>
    </message>
    <message>
        <source>The administrator password cannot be asked for: pkexec is not installed.</source>
        <translation>No se puede solicitar la contraseña de administrador: pkexec no está instalado.</translation>
    </message>
    <message>
        <source>The administrator password could not be asked for: no authentication agent runs, or the system does not allow it.</source>
        <translation>No se pudo solicitar la contraseña de administrador: no hay ningún agente de autenticación en ejecución o el sistema no lo permite.</translation>
    </message>
</context>
<context>
    <name>MatchesTextView</name>
    <message>
        <source>Only the first %1 matches are shown.</source>
        <translation>Solo se muestran las primeras %1 coincidencias.</translation>
    </message>
    <message numerus="yes">
        <source>%n more are not shown.</source>
        <translation>
            <numerusform>%n más no se muestra.</numerusform>
            <numerusform>%n más no se muestran.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Please enter the folder for the file database.</source>
        <translation>Indique la carpeta de la base de datos de archivos.</translation>
    </message>
    <message>
        <source>The file database path must be a full path, starting with &quot;/&quot;: %1</source>
        <translation>La ruta de la base de datos de archivos debe ser completa y empezar por «/»: %1</translation>
    </message>
    <message>
        <source>The file database path names a file, not a folder: %1</source>
        <translation>La ruta de la base de datos de archivos indica un archivo, no una carpeta: %1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indexación</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>File handlers</source>
        <translation>Controladores</translation>
    </message>
    <message>
        <source>Indexing is unavailable when %1 is running without administrator permissions.</source>
        <translation>La indexación no está disponible cuando %1 se ejecuta sin permisos de administrador.</translation>
    </message>
    <message>
        <source>%1, fixed</source>
        <translation>%1, fijo</translation>
    </message>
    <message>
        <source>%1, removable</source>
        <translation>%1, extraíble</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexada</translation>
    </message>
    <message>
        <source>Not indexed</source>
        <translation>No indexada</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Do you really want to clear search history?</source>
        <translation>¿Seguro que desea borrar el historial de búsqueda?</translation>
    </message>
    <message>
        <source>Launch at system startup could not be changed: %1</source>
        <translation>No se pudo cambiar «Iniciar con el sistema»: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed: %1</source>
        <translation>No se pudo cambiar la entrada del menú contextual de las carpetas: %1</translation>
    </message>
    <message>
        <source>The folder context menu entry could not be changed.</source>
        <translation>No se pudo cambiar la entrada del menú contextual de las carpetas.</translation>
    </message>
    <message>
        <source>The folder context menu entry was not changed: the program could not be started with administrator permissions.</source>
        <translation>La entrada del menú contextual de las carpetas no se cambió: no se pudo iniciar el programa con permisos de administrador.</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt could not be changed: %1</source>
        <translation type="vanished">No se pudo cambiar «Omitir el aviso del Control de cuentas de usuario»: %1</translation>
    </message>
    <message>
        <source>The old file database in %1 was left in place, because the index is being updated.</source>
        <translation>La antigua base de datos de archivos de %1 se ha conservado porque el índice se está actualizando.</translation>
    </message>
    <message>
        <source>Search with %1...</source>
        <translation>Buscar con %1...</translation>
    </message>
    <message>
        <source>The rule that skips the administrator password prompt could not be changed: %1</source>
        <translation>No se pudo cambiar la regla que omite la solicitud de contraseña de administrador: %1</translation>
    </message>
    <message>
        <source>While the administrator password prompt is skipped, any program you run can start %1 with administrator rights without a password, and %1 can read every file on this computer, other users&apos; files included.

Skip the administrator password prompt?</source>
        <translation>Mientras se omita la solicitud de contraseña de administrador, cualquier programa que ejecute podrá iniciar %1 con derechos de administrador sin contraseña, y %1 podrá leer todos los archivos de este equipo, incluidos los de otros usuarios.

¿Omitir la solicitud de contraseña de administrador?</translation>
    </message>
</context>
<context>
    <name>OptionsFilters</name>
    <message>
        <source>List of IFilters installed on this computer.</source>
        <translation type="vanished">Lista de IFilter instalados en este equipo.</translation>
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
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Handler name</source>
        <translation>Nombre del controlador</translation>
    </message>
    <message>
        <source>Text filters that content search uses, by file extension. Uncheck an extension to leave it out; right-click the list to disable or enable a whole filter.</source>
        <translation>Filtros de texto que usa la búsqueda de contenido, por extensión de archivo. Desmarque una extensión para omitirla; haga clic derecho en la lista para desactivar o activar un filtro completo.</translation>
    </message>
</context>
<context>
    <name>OptionsGeneral</name>
    <message>
        <source>Launch at system startup</source>
        <translation>Iniciar con el sistema</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>Ejecutar en segundo plano</translation>
    </message>
    <message>
        <source>Integrate in a folder&apos;s context menu</source>
        <translation>Integrar en el menú contextual de las carpetas</translation>
    </message>
    <message>
        <source>Skip User Account Control prompt</source>
        <translation type="vanished">Omitir el aviso del Control de cuentas de usuario</translation>
    </message>
    <message>
        <source>Save searches in all tabs on exit</source>
        <translation>Guardar las búsquedas de todas las pestañas al salir</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Borrar el historial de búsqueda</translation>
    </message>
    <message>
        <source>Skip the administrator password prompt</source>
        <translation>Omitir la solicitud de contraseña de administrador</translation>
    </message>
    <message>
        <source>While this is on, any program you run can start the indexer without a password, and the indexer reads the contents of every file.</source>
        <translation>Mientras esté activado, cualquier programa que ejecute puede iniciar el indexador sin contraseña, y el indexador lee el contenido de todos los archivos.</translation>
    </message>
</context>
<context>
    <name>OptionsIndexing</name>
    <message>
        <source>File database path:</source>
        <translation>Ruta de la base de datos de archivos:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Reconstruir</translation>
    </message>
    <message>
        <source>Automatically index new fixed drives</source>
        <translation>Indexar automáticamente las nuevas unidades fijas</translation>
    </message>
    <message>
        <source>Automatically index new removable drives</source>
        <translation>Indexar automáticamente las nuevas unidades extraíbles</translation>
    </message>
    <message>
        <source>Index the following local drives:</source>
        <translation>Indexar las siguientes unidades locales:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Objects count</source>
        <translation>Número de objetos</translation>
    </message>
    <message>
        <source>Exclude paths:</source>
        <translation>Rutas excluidas:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>OptionsPageFilters</name>
    <message>
        <source>Disable filter</source>
        <translation>Desactivar filtro</translation>
    </message>
    <message>
        <source>Enable filters</source>
        <translation>Activar filtros</translation>
    </message>
    <message>
        <source>This filter is disabled. Right-click the list and choose it under &quot;Enable filters&quot; to use it again.</source>
        <translation>Este filtro está desactivado. Haga clic derecho en la lista y elíjalo en «Activar filtros» para volver a usarlo.</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1 (desactivado)</translation>
    </message>
    <message>
        <source>Plain Text filter</source>
        <translation>Filtro de texto sin formato</translation>
    </message>
    <message>
        <source>Office Open XML filter</source>
        <translation>Filtro de Office Open XML</translation>
    </message>
    <message>
        <source>OpenDocument filter</source>
        <translation>Filtro de OpenDocument</translation>
    </message>
</context>
<context>
    <name>OptionsSearch</name>
    <message>
        <source>Content search</source>
        <translation>Búsqueda en el contenido</translation>
    </message>
    <message>
        <source>Auto-detect encoding of files without BOM</source>
        <translation>Detectar automáticamente la codificación de los archivos sin BOM</translation>
    </message>
    <message>
        <source>Auto-detect and skip binary files from content searches</source>
        <translation>Detectar y omitir automáticamente los archivos binarios en las búsquedas de contenido</translation>
    </message>
    <message>
        <source>Use built-in PDF converter</source>
        <translation>Usar el convertidor de PDF integrado</translation>
    </message>
</context>
<context>
    <name>PagesTabWidget</name>
    <message>
        <source>New tab</source>
        <translation>Nueva pestaña</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close other tabs</source>
        <translation>Cerrar las demás pestañas</translation>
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
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>Copy full name</source>
        <translation>Copiar nombre completo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>Do you really want to move &quot;%1&quot; to the trash?</source>
        <translation>¿Seguro que desea mover «%1» a la papelera?</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move these %n items to the trash?</source>
        <translation>
            <numerusform>¿Seguro que desea mover %n elemento a la papelera?</numerusform>
            <numerusform>¿Seguro que desea mover estos %n elementos a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Could not move to the trash:

%1</source>
        <translation>No se pudo mover a la papelera:

%1</translation>
    </message>
    <message>
        <source>No file manager could show %1, and its folder could not be opened either.</source>
        <translation>Ningún gestor de archivos pudo mostrar %1, y tampoco se pudo abrir su carpeta.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambiar nom&amp;bre</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>File name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Expression type:</source>
        <translation>Tipo de expresión:</translation>
    </message>
    <message>
        <source>Substring</source>
        <translation>Subcadena</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Palabra completa</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booleana</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>In directory</source>
        <translation>En la carpeta</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>In contents</source>
        <translation>En el contenido</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Ámbito:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Modified between</source>
        <translation>Modificado entre</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Size range</source>
        <translation>Rango de tamaño</translation>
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
        <translation>Mostrar opciones avanzadas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>The minimum size is not a number.</source>
        <translation>El tamaño mínimo no es un número.</translation>
    </message>
    <message>
        <source>The minimum size cannot be negative.</source>
        <translation>El tamaño mínimo no puede ser negativo.</translation>
    </message>
    <message>
        <source>The maximum size is not a number.</source>
        <translation>El tamaño máximo no es un número.</translation>
    </message>
    <message>
        <source>The maximum size cannot be negative.</source>
        <translation>El tamaño máximo no puede ser negativo.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Seleccionar texto del contenido</translation>
    </message>
</context>
<context>
    <name>SelectFileNamesDialog</name>
    <message>
        <source>Select file names</source>
        <translation>Seleccionar nombres de archivo</translation>
    </message>
    <message>
        <source>Include file names:</source>
        <translation>Nombres de archivo incluidos:</translation>
    </message>
    <message>
        <source>Exclude file names:</source>
        <translation>Nombres de archivo excluidos:</translation>
    </message>
    <message>
        <source>Here you can specify what file names to search for.
• Enter each file name on a separate line.
• File name satisfies the criteria if it matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Aquí puede indicar qué nombres de archivo buscar.
• Escriba cada nombre de archivo en una línea distinta.
• Un nombre de archivo cumple el criterio si coincide con al menos una expresión de la lista de inclusión y con ninguna de la lista de exclusión.</translation>
    </message>
    <message>
        <source>Select contents text</source>
        <translation>Seleccionar texto del contenido</translation>
    </message>
    <message>
        <source>Here you can specify what text to search in file contents.
• Enter each text string on a separate line.
• File satisfies the criteria if it&apos;s line matches at least one expression in include list and doesn&apos;t match any expression in exclude list.</source>
        <translation>Aquí puede indicar qué texto buscar en el contenido de los archivos.
• Escriba cada texto en una línea distinta.
• Un archivo cumple el criterio si una de sus líneas coincide con al menos una expresión de la lista de inclusión y con ninguna de la lista de exclusión.</translation>
    </message>
    <message>
        <source>Include text:</source>
        <translation>Texto incluido:</translation>
    </message>
    <message>
        <source>Exclude text:</source>
        <translation>Texto excluido:</translation>
    </message>
</context>
<context>
    <name>SelectPathsDialog</name>
    <message>
        <source>Select folders</source>
        <translation>Seleccionar carpetas</translation>
    </message>
    <message>
        <source>Include folder list:</source>
        <translation>Carpetas incluidas:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Exclude folder list:</source>
        <translation>Carpetas excluidas:</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Here you can specify in what folders to search.
• Enter each folder path on a separate line.
• File satisfies the criteria if it is present in one of include folders and isn&apos;t present in any exclude folder.</source>
        <translation>Aquí puede indicar en qué carpetas buscar.
• Escriba la ruta de cada carpeta en una línea distinta.
• Un archivo cumple el criterio si está en una de las carpetas incluidas y en ninguna de las excluidas.</translation>
    </message>
</context>
<context>
    <name>StringMatcher</name>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents</source>
        <translation>La expresión regular &quot;%1&quot; no se puede buscar en el contenido de los archivos</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; cannot be searched in file contents: %2</source>
        <translation>La expresión regular &quot;%1&quot; no se puede buscar en el contenido de los archivos: %2</translation>
    </message>
</context>
<context>
    <name>TabPage</name>
    <message>
        <source>Substring</source>
        <translation>Subcadena</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Palabra completa</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booleana</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Found: %1 objects in %2s</source>
        <translation type="vanished">Encontrados: %1 objetos en %2 s</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Full line</source>
        <translation>Línea completa</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nueva búsqueda</translation>
    </message>
    <message>
        <source>The file is longer: only its first %1 MiB are shown.</source>
        <translation type="vanished">El archivo es más largo: solo se muestran sus primeros %1 MiB.</translation>
    </message>
    <message>
        <source>Search refused: %1</source>
        <translation>Búsqueda rechazada: %1</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a tab titled by its content query</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Searching your home folder (the index is off)...</source>
        <translation>Buscando en su carpeta personal (el índice está desactivado)...</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n objects found in %1s</source>
        <translation>
            <numerusform>Cancelado: %n objeto encontrado en %1 s</numerusform>
            <numerusform>Cancelado: %n objetos encontrados en %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in your home folder in %1s (the index is off)</source>
        <translation>
            <numerusform>Encontrado: %n objeto en su carpeta personal en %1 s (el índice está desactivado)</numerusform>
            <numerusform>Encontrados: %n objetos en su carpeta personal en %1 s (el índice está desactivado)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found: %n objects in %1s</source>
        <translation>
            <numerusform>Encontrado: %n objeto en %1 s</numerusform>
            <numerusform>Encontrados: %n objetos en %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file is longer: only its first %n MiB are shown.</source>
        <translation>
            <numerusform>El archivo es más largo: solo se muestra su primer %n MiB.</numerusform>
            <numerusform>El archivo es más largo: solo se muestran sus primeros %n MiB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n files could not be searched completely</source>
        <translation>
            <numerusform>%1; %n archivo no se pudo buscar por completo</numerusform>
            <numerusform>%1; %n archivos no se pudieron buscar por completo</numerusform>
        </translation>
    </message>
</context>
</TS>
