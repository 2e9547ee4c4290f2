<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>A propos ...</source>
        <translation>About ...</translation>
    </message>
</context>
<context>
    <name>ActionDialog</name>
    <message>
        <source>Nop</source>
        <translation>Nop</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Goto</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Curseur</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>WAV</source>
        <translation>WAV</translation>
    </message>
    <message>
        <source>MID</source>
        <translation>MID</translation>
    </message>
    <message>
        <source>ANIM</source>
        <translation>ANIM</translation>
    </message>
    <message>
        <source>Exec</source>
        <translation>Exec</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Brut,rapide</source>
        <translation>Plain, fast</translation>
    </message>
    <message>
        <source>De haut en bas, lent, synchro</source>
        <translation>Top to bottom, slow, synced</translation>
    </message>
    <message>
        <source>non attribué</source>
        <translation>unassigned</translation>
    </message>
    <message>
        <source>Vient de droite dans cadre</source>
        <translation>From the right in frame</translation>
    </message>
    <message>
        <source>Vient de gauche dans cadre</source>
        <translation>From the left in frame</translation>
    </message>
    <message>
        <source>Vient de haut dans cadre</source>
        <translation>From the top in frame</translation>
    </message>
    <message>
        <source>Vient de bas dans cadre</source>
        <translation>From the bottom in frame</translation>
    </message>
    <message>
        <source>Scroll de droite ds cadre</source>
        <translation>Scroll from right in frame</translation>
    </message>
    <message>
        <source>Scroll de gauche ds cadre</source>
        <translation>Scroll from left in frame</translation>
    </message>
    <message>
        <source>Scroll de haut ds cadre</source>
        <translation>Scroll from top in frame</translation>
    </message>
    <message>
        <source>Scroll de bas ds cadre</source>
        <translation>Scroll from bottom in frame</translation>
    </message>
    <message>
        <source>Scroll de extérieur droit</source>
        <translation>Scroll from outside right</translation>
    </message>
    <message>
        <source>Scroll de extérieur gauche</source>
        <translation>Scroll from outside left</translation>
    </message>
    <message>
        <source>Scroll de extérieur haut</source>
        <translation>Scroll from outside top</translation>
    </message>
    <message>
        <source>Scroll de extérieur bas</source>
        <translation>Scroll from outside bottom</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Carre noir, brut</source>
        <translation>Black square, plain</translation>
    </message>
    <message>
        <source>Filtre grille matrice</source>
        <translation>Matrix grid filter</translation>
    </message>
    <message>
        <source>De haut en bas, lent</source>
        <translation>Top to bottom, slow</translation>
    </message>
    <message>
        <source>Rect rétréci synchro</source>
        <translation>Shrinking rect, synced</translation>
    </message>
    <message>
        <source>Volet vénitien synchro</source>
        <translation>Venetian blind, synced</translation>
    </message>
    <message>
        <source>Ombre de Gauche et D</source>
        <translation>Shadow from left and right</translation>
    </message>
    <message>
        <source>Ombre de Haut et bas</source>
        <translation>Shadow from top and bottom</translation>
    </message>
    <message>
        <source>Grille-blocs de G et D</source>
        <translation>Block grid from L and R</translation>
    </message>
    <message>
        <source>Grille blocs de B et H</source>
        <translation>Block grid from B and T</translation>
    </message>
    <message>
        <source>Pousse depuis droite</source>
        <translation>Push from right</translation>
    </message>
    <message>
        <source>Pousse depuis gauche</source>
        <translation>Push from left</translation>
    </message>
    <message>
        <source>Pousse depuis Haut</source>
        <translation>Push from top</translation>
    </message>
    <message>
        <source>Pousse depuis bas</source>
        <translation>Push from bottom</translation>
    </message>
    <message>
        <source>Choix d&apos;une action</source>
        <translation>Choose an action</translation>
    </message>
    <message>
        <source>Sélectionez un onglet d&apos;action.</source>
        <translation>Select an action tab.</translation>
    </message>
    <message>
        <source>Ne fait aucune action. Intéressant si présent dans un random</source>
        <translation>Does nothing. Useful inside a random choice</translation>
    </message>
    <message>
        <source>Choisir cette action permet de mettre fin à l&apos;exécution de l&apos;application.</source>
        <translation>This action ends the run of the application.</translation>
    </message>
    <message>
        <source>Code de retour :</source>
        <translation>Exit code:</translation>
    </message>
    <message>
        <source>Cette action permet d&apos;enchaîner sur une nouvelle scène.</source>
        <translation>This action goes on to a new scene.</translation>
    </message>
    <message>
        <source>Sélection de la scène enchaînée:</source>
        <translation>Scene to go to:</translation>
    </message>
    <message>
        <source>Reset Timer</source>
        <translation>Reset Timer</translation>
    </message>
    <message>
        <source>Cette action enchaîne sur une nouvelle scène en mémorisant la scène d&apos;appel. Utilisable avec Return.</source>
        <translation>This action goes on to a new scene and remembers the calling scene. Use with Return.</translation>
    </message>
    <message>
        <source>Sauvegarde du fond :</source>
        <translation>Background saved:</translation>
    </message>
    <message>
        <source>Cliquez ici pour définir les dimensions du fond</source>
        <translation>Click here to set the size of the background</translation>
    </message>
    <message>
        <source>Dépile la scène qui a fait appel au dernier Call. Restaure également le fond</source>
        <translation>Goes back to the scene of the last Call. Also restores the background</translation>
    </message>
    <message>
        <source>Modifie l&apos;allure du curseur souris.</source>
        <translation>Changes the shape of the mouse cursor.</translation>
    </message>
    <message>
        <source>Sélection du curseur:</source>
        <translation>Cursor:</translation>
    </message>
    <message>
        <source>Assignation d&apos;une nouvelle valeur à une variable</source>
        <translation>Assigns a new value to a variable</translation>
    </message>
    <message>
        <source>Entrez la commande :</source>
        <translation>Enter the command:</translation>
    </message>
    <message>
        <source>Ex: x=3 ou  toto$=bonjour ou k=x*y+16/2-3</source>
        <translation>Ex: x=3 or  name$=hello or k=x*y+16/2-3</translation>
    </message>
    <message>
        <source>Chargement d&apos;un fichier bitmap</source>
        <translation>Loads a bitmap file</translation>
    </message>
    <message>
        <source>Fichier:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Image Windows|*.BMP</source>
        <translation>Windows picture|*.BMP</translation>
    </message>
    <message>
        <source>Effet d&apos;apparition</source>
        <translation>Appearing effect</translation>
    </message>
    <message>
        <source>Effet de disparition</source>
        <translation>Disappearing effect</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Affiche l&apos;image avant de rendre la main</source>
        <translation>Shows the picture before going on</translation>
    </message>
    <message>
        <source>Ignore palette</source>
        <translation>Ignore palette</translation>
    </message>
    <message>
        <source>Charge l&apos;image sans sa palette</source>
        <translation>Loads the picture without its palette</translation>
    </message>
    <message>
        <source>Lecture d&apos;un échantillon sonore</source>
        <translation>Plays a sound sample</translation>
    </message>
    <message>
        <source>Fichier (rien pour stopper):</source>
        <translation>File (empty to stop):</translation>
    </message>
    <message>
        <source>N.B: bloquant et bouclant ne bloque que sur le premier passage</source>
        <translation>N.B.: blocking and looping blocks on the first pass only</translation>
    </message>
    <message>
        <source>Echantillon|*.WAV</source>
        <translation>Sample|*.WAV</translation>
    </message>
    <message>
        <source>Lecture d&apos;une musique MIDI</source>
        <translation>Plays MIDI music</translation>
    </message>
    <message>
        <source>Fichier : (rien pour stopper)</source>
        <translation>File: (empty to stop)</translation>
    </message>
    <message>
        <source>N.B: Bloquant et bouclant ne bloque que sur le premier passage</source>
        <translation>N.B.: Blocking and looping blocks on the first pass only</translation>
    </message>
    <message>
        <source>Séquence MIDI|*.MID</source>
        <translation>MIDI sequence|*.MID</translation>
    </message>
    <message>
        <source>Chargement d&apos;un fichier avi</source>
        <translation>Loads an AVI file</translation>
    </message>
    <message>
        <source>Toutes Video|*.AVI;*.MOV|Video for Windows|*.AVI|QuickTime|*.MOV</source>
        <translation>All videos|*.AVI;*.MOV|Video for Windows|*.AVI|QuickTime|*.MOV</translation>
    </message>
    <message>
        <source>Bloquant</source>
        <translation>Blocking</translation>
    </message>
    <message>
        <source>Bouclant</source>
        <translation>Looping</translation>
    </message>
    <message>
        <source>Exécution d&apos;une commande (programme) externe Dos ou Windows.</source>
        <translation>Runs an outside DOS or Windows command (program).</translation>
    </message>
    <message>
        <source>Pour une session DOS, taper juste COMMAND</source>
        <translation>For a DOS session, just type COMMAND</translation>
    </message>
    <message>
        <source>Pour une application Dos/Windows, rentrer l&apos;accès au .EXE</source>
        <translation>For a DOS/Windows application, enter the path of the .EXE</translation>
    </message>
    <message>
        <source>ligne de commande:</source>
        <translation>command line:</translation>
    </message>
    <message>
        <source>Fichiers exécutables|*.EXE;*.COM;*.BAT|Tout fichier|*.*</source>
        <translation>Programs|*.EXE;*.COM;*.BAT|All files|*.*</translation>
    </message>
    <message>
        <source>Mode d&apos;affichage</source>
        <translation>Window mode</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Minimisé</source>
        <translation>Minimized</translation>
    </message>
    <message>
        <source>Maximisé</source>
        <translation>Maximized</translation>
    </message>
    <message>
        <source>Inactif devant</source>
        <translation>Inactive in front</translation>
    </message>
    <message>
        <source>Inactif arrière</source>
        <translation>Inactive behind</translation>
    </message>
    <message>
        <source>Attention ! Pour une utilisation sur CD, pensez à recopier l&apos;exécutable dans un chemin identique</source>
        <translation>Caution! For use on a CD, remember to copy the program to the same path</translation>
    </message>
    <message>
        <source>Placement d&apos;un texte à l&apos;écran</source>
        <translation>Places a text on the screen</translation>
    </message>
    <message>
        <source>Contenu du message :</source>
        <translation>Message text:</translation>
    </message>
    <message>
        <source>Exécution d&apos;une routine interne.</source>
        <translation>Runs a built-in routine.</translation>
    </message>
    <message>
        <source>Commande:</source>
        <translation>Command:</translation>
    </message>
    <message>
        <source>Choix de la routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Rafraîchir l&apos;écran</source>
        <translation>Refresh the screen</translation>
    </message>
    <message>
        <source>Afficher barre multimédia</source>
        <translation>Show media bar</translation>
    </message>
    <message>
        <source>Cacher Barre multimédia</source>
        <translation>Hide media bar</translation>
    </message>
    <message>
        <source>Afficher texte fenêtré</source>
        <translation>Show text window</translation>
    </message>
    <message>
        <source>Cacher texte fenêtré</source>
        <translation>Hide text window</translation>
    </message>
    <message>
        <source>AutoInstall</source>
        <translation>AutoInstall</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Sons Wav</source>
        <translation>Wav sounds</translation>
    </message>
    <message>
        <source>Zik Midi</source>
        <translation>Midi music</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>CD Audio</source>
        <translation>CD Audio</translation>
    </message>
    <message>
        <source>Coordonnées</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>L=</source>
        <translation>W=</translation>
    </message>
    <message>
        <source>H=</source>
        <translation>H=</translation>
    </message>
    <message>
        <source>Saisie interactive des coordonnées</source>
        <translation>Pick the coordinates on screen</translation>
    </message>
    <message>
        <source>Nom de fichier</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>c:\config.sys</source>
        <translation>c:\config.sys</translation>
    </message>
    <message>
        <source>Nom du groupe :</source>
        <translation>Group name:</translation>
    </message>
    <message>
        <source>Joue une piste CD-Audio</source>
        <translation>Plays a CD audio track</translation>
    </message>
    <message>
        <source>N° de la piste (0 pour arrêter) :</source>
        <translation>Track number (0 to stop):</translation>
    </message>
    <message>
        <source>Imprime la page graphique actuelle</source>
        <translation>Prints the current graphics page</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Paysage</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Pleine Page</source>
        <translation>Full page</translation>
    </message>
    <message>
        <source>Aucune scène à brancher</source>
        <translation>No scene to go to</translation>
    </message>
    <message>
        <source>Choix d&apos;un fichier</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Tout fichier|*.*|Fichiers Texte|*.TXT</source>
        <translation>All files|*.*|Text files|*.TXT</translation>
    </message>
    <message>
        <source>Fichier introuvable
%1</source>
        <translation>File not found
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Choisit le fichier de l&apos;image</source>
        <translation>Chooses the picture&apos;s file</translation>
    </message>
    <message>
        <source>Place l&apos;image sur le fond de la scène</source>
        <translation>Places the picture on the scene&apos;s background</translation>
    </message>
    <message>
        <source>Choisit le fichier</source>
        <translation>Chooses the file</translation>
    </message>
    <message>
        <source>Choisit le programme</source>
        <translation>Chooses the program</translation>
    </message>
    <message>
        <source>Choisit la police du texte</source>
        <translation>Chooses the text&apos;s font</translation>
    </message>
    <message>
        <source>Place le texte sur le fond de la scène</source>
        <translation>Places the text on the scene&apos;s background</translation>
    </message>
</context>
<context>
    <name>AnalysisWindow</name>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Emplacement</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Constat</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>Double-cliquez un constat pour afficher sa scène, sa surface et son entrée</source>
        <translation>Double-click a finding to show its scene, surface and entry</translation>
    </message>
    <message>
        <source>Aucun constat : rien à signaler.</source>
        <translation>No findings: nothing to report.</translation>
    </message>
    <message>
        <source>%1 constat(s)</source>
        <translation>%1 finding(s)</translation>
    </message>
</context>
<context>
    <name>CdPreparationDialog</name>
    <message>
        <source>Préparation pour CD</source>
        <translation>CD preparation</translation>
    </message>
    <message>
        <source>Pensez à faire des backups! :=)</source>
        <translation>Remember to make backups! :=)</translation>
    </message>
    <message>
        <source>Répertoire des images</source>
        <translation>Pictures folder</translation>
    </message>
    <message>
        <source>Accès au répertoire qui contiendra les images</source>
        <translation>The folder that will hold the pictures</translation>
    </message>
    <message>
        <source>Répertoire des vidéos</source>
        <translation>Videos folder</translation>
    </message>
    <message>
        <source>Accès au répertoire qui recevra les animations</source>
        <translation>The folder that will receive the animations</translation>
    </message>
    <message>
        <source>Répertoires des sons</source>
        <translation>Sounds folder</translation>
    </message>
    <message>
        <source>Accès au répertoire qui contiendra les échantillons sonores</source>
        <translation>The folder that will hold the sound samples</translation>
    </message>
    <message>
        <source>Répertoire musiques</source>
        <translation>Music folder</translation>
    </message>
    <message>
        <source>Définition du répertoire où seront copiés les fichiers Midi</source>
        <translation>The folder the MIDI files will be copied to</translation>
    </message>
    <message>
        <source>Répertoire de l&apos;exécutable</source>
        <translation>Program&apos;s folder</translation>
    </message>
    <message>
        <source>Répertoire dans lequel seront générés le script et le Run-Time</source>
        <translation>The folder where the script and the run-time will be written</translation>
    </message>
    <message>
        <source>Unité disque dur :</source>
        <translation>Hard disk drive:</translation>
    </message>
    <message>
        <source>Cette unité contiendra l&apos;image des répertoires du CD</source>
        <translation>This drive will hold the image of the CD&apos;s folders</translation>
    </message>
    <message>
        <source>&amp;Générer</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>Lance la recopie des fichiers utilisés vers les répertoires adéquats</source>
        <translation>Copies the files in use to their folders</translation>
    </message>
    <message>
        <source>Retourne sous Selvarune</source>
        <translation>Goes back to Selvarune</translation>
    </message>
    <message>
        <source>Nom de l&apos;exécutable</source>
        <translation>Program&apos;s name</translation>
    </message>
    <message>
        <source>Nom du fichier généré : 8 caractères maxi suivis de .EXE</source>
        <translation>Name of the file written: at most 8 characters followed by .EXE</translation>
    </message>
    <message>
        <source>Effacer le contenu des répertoires destination</source>
        <translation>Empty the target folders</translation>
    </message>
    <message>
        <source>Vide le contenu des répertoires précités avant de lancer la recopie</source>
        <translation>Empties the folders above before copying</translation>
    </message>
    <message>
        <source>Déplacer les données copiées (dangereux)</source>
        <translation>Move the copied data (dangerous)</translation>
    </message>
    <message>
        <source>Supprime du répertoire source les fichiers qui sont copiés</source>
        <translation>Deletes the copied files from their source folder</translation>
    </message>
    <message>
        <source>Générer un CD-Rom autoexécutable =&gt; Win95</source>
        <translation>Make an autorun CD-ROM =&gt; Win95</translation>
    </message>
    <message>
        <source>Crée un fichier spécial pour CD se lançant automatiquement</source>
        <translation>Writes the special file of a CD that starts by itself</translation>
    </message>
</context>
<context>
    <name>ConditionDialog</name>
    <message>
        <source>Choix d&apos;une condition</source>
        <translation>Choose a condition</translation>
    </message>
    <message>
        <source>Chaque</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>Clavier</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Bouton gauche enfoncé</source>
        <translation>Left button down</translation>
    </message>
    <message>
        <source>Clic Gauche</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>Gauche relâché</source>
        <translation>Left released</translation>
    </message>
    <message>
        <source>Bouton centre enfoncé</source>
        <translation>Middle button down</translation>
    </message>
    <message>
        <source>Bouton centre relâché</source>
        <translation>Middle button released</translation>
    </message>
    <message>
        <source>Bouton droit enfoncé</source>
        <translation>Right button down</translation>
    </message>
    <message>
        <source>Bouton droit relâché</source>
        <translation>Right button released</translation>
    </message>
    <message>
        <source>Double Clic</source>
        <translation>Double click</translation>
    </message>
    <message>
        <source>Bouge (se déplace)</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Rentre sur zone</source>
        <translation>Enters the zone</translation>
    </message>
    <message>
        <source>Sort de zone</source>
        <translation>Leaves the zone</translation>
    </message>
    <message>
        <source>Toujours</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Fin son</source>
        <translation>Sound ends</translation>
    </message>
    <message>
        <source>Fin Musique</source>
        <translation>Music ends</translation>
    </message>
    <message>
        <source>Fin video</source>
        <translation>Video ends</translation>
    </message>
    <message>
        <source>Condition sur variables</source>
        <translation>Condition on variables</translation>
    </message>
    <message>
        <source>Saisie vide si pas de condit°</source>
        <translation>Leave empty for no condition</translation>
    </message>
</context>
<context>
    <name>DialogLook</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Fichier trop volumineux : %1 (plus de %2)</source>
        <translation>File too large: %1 (more than %2)</translation>
    </message>
</context>
<context>
    <name>Gather</name>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 (c&apos;est un répertoire)</source>
        <translation>Cannot write the file %1 (it is a folder)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>Préparation pour CD</source>
        <translation>CD preparation</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Dont ces fichiers de vos propres répertoires :</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Among them these files of your own folders:</translation>
    </message>
    <message>
        <source>Effacer %1 fichiers (médias et fichiers générés) de ces répertoires ?</source>
        <translation>Delete %1 files (media and generated files) from these folders?</translation>
    </message>
    <message>
        <source>Déplacer les données : 1 fichier quittera vos répertoires (effacés après leur copie).<byte value="xd"/>
Continuer ?</source>
        <translation>Move the data: 1 file will leave your folders (deleted once copied).<byte value="xd"/>
Go on?</translation>
    </message>
    <message>
        <source>Déplacer les données : %1 fichiers quitteront vos répertoires (effacés après leur copie).<byte value="xd"/>
Continuer ?</source>
        <translation>Move the data: %1 files will leave your folders (deleted once copied).<byte value="xd"/>
Go on?</translation>
    </message>
    <message>
        <source>La génération est impossible :<byte value="xd"/>
</source>
        <translation>The generation cannot be made:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Problèmes avant la génération :<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Continuer quand même ?</source>
        <translation>Problems before the generation:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Go on all the same?</translation>
    </message>
    <message>
        <source>Remplacer ces fichiers de vos propres répertoires ?</source>
        <translation>Replace these files of your own folders?</translation>
    </message>
    <message>
        <source>Génération terminée : %1 fichiers copiés, exécutable %2</source>
        <translation>Generation done: %1 files copied, program %2</translation>
    </message>
    <message>
        <source>L&apos;arbo n&apos;a pas de scène de départ : la copie ne pourrait pas être jouée</source>
        <translation>The arbo has no start scene: the copy could not be played</translation>
    </message>
    <message>
        <source>images</source>
        <translation>pictures</translation>
    </message>
    <message>
        <source>vidéos</source>
        <translation>videos</translation>
    </message>
    <message>
        <source>sons</source>
        <translation>sounds</translation>
    </message>
    <message>
        <source>musiques</source>
        <translation>music</translation>
    </message>
    <message>
        <source>exécutable</source>
        <translation>program</translation>
    </message>
    <message>
        <source>Aucun répertoire choisi pour : %1</source>
        <translation>No folder chosen for: %1</translation>
    </message>
    <message>
        <source>Le répertoire destination n&apos;en est pas un : %1</source>
        <translation>The target folder is not a folder: %1</translation>
    </message>
    <message>
        <source>Le lecteur selvarune-run est introuvable : %1</source>
        <translation>The selvarune-run player cannot be found: %1</translation>
    </message>
    <message>
        <source>Nom de l&apos;exécutable inutilisable : %1</source>
        <translation>Unusable program name: %1</translation>
    </message>
    <message>
        <source>Nom de l&apos;exécutable hors norme (8 caractères maxi suivis de .EXE) : %1</source>
        <translation>Nonstandard program name (at most 8 characters followed by .EXE): %1</translation>
    </message>
    <message>
        <source>Deux fichiers différents auraient le même nom %1 : %2 et %3</source>
        <translation>Two different files would have the same name %1: %2 and %3</translation>
    </message>
    <message>
        <source>Noms qui ne diffèrent que par la casse dans %1 : %2 et %3</source>
        <translation>Names that differ only in letter case in %1: %2 and %3</translation>
    </message>
    <message>
        <source>Nom de répertoire impossible à écrire dans le script : %1</source>
        <translation>A folder name the script cannot hold: %1</translation>
    </message>
    <message>
        <source>Nom impossible sur un CD ISO 9660 (8.3 caractères A-Z 0-9 _) : %1</source>
        <translation>A name an ISO 9660 CD cannot hold (8.3 characters A-Z 0-9 _): %1</translation>
    </message>
    <message>
        <source>Fichier introuvable : %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Nom de fichier impossible à écrire dans le script : %1</source>
        <translation>A file name the script cannot hold: %1</translation>
    </message>
    <message>
        <source>Nom trop long pour le script : %1</source>
        <translation>Name too long for the script: %1</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être écrit : c&apos;est le nom d&apos;un répertoire</source>
        <translation>The file %1 cannot be written: it is the name of a folder</translation>
    </message>
    <message>
        <source>Le fichier %1 serait écrasé alors qu&apos;il est une source de la génération</source>
        <translation>The file %1 would be overwritten while it is a source of the generation</translation>
    </message>
    <message>
        <source>Impossible d&apos;effacer le fichier %1</source>
        <translation>Cannot delete the file %1</translation>
    </message>
    <message>
        <source>Impossible de créer le répertoire %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans le répertoire %1</source>
        <translation>Cannot write in the folder %1</translation>
    </message>
    <message>
        <source>Copie non conforme, le fichier source est gardé : %1</source>
        <translation>The copy differs, the source file is kept: %1</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour le fichier %1</source>
        <translation>Not enough memory for the file %1</translation>
    </message>
</context>
<context>
    <name>Kiosk</name>
    <message>
        <source>Êtes-vous encore là ?</source>
        <translation>Are you still there?</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Code opérateur :</source>
        <translation>Operator PIN:</translation>
    </message>
    <message>
        <source>Mode kiosque</source>
        <translation>Kiosk mode</translation>
    </message>
    <message>
        <source>Trop de codes faux : réessayez dans %1 s</source>
        <translation>Too many wrong PINs: try again in %1 s</translation>
    </message>
    <message>
        <source>La pièce recommence dans %1 s</source>
        <translation>The piece starts again in %1 s</translation>
    </message>
    <message>
        <source>un nombre entier de secondes, de %1 à %2</source>
        <translation>a whole number of seconds, from %1 to %2</translation>
    </message>
    <message>
        <source>un nom de fichier</source>
        <translation>a file name</translation>
    </message>
    <message>
        <source>le nom d&apos;une scène de l&apos;arbo</source>
        <translation>the name of one of the arbo&apos;s scenes</translation>
    </message>
    <message>
        <source>restart ou quit</source>
        <translation>restart or quit</translation>
    </message>
    <message>
        <source>une combinaison comme Ctrl+Alt+Shift+F12</source>
        <translation>a combination such as Ctrl+Alt+Shift+F12</translation>
    </message>
    <message>
        <source>l&apos;empreinte écrite par selvarune-run --set-kiosk-pin</source>
        <translation>the hash written by selvarune-run --set-kiosk-pin</translation>
    </message>
    <message>
        <source>une heure HH:MM, de 00:00 à 23:59</source>
        <translation>a time HH:MM, from 00:00 to 23:59</translation>
    </message>
    <message>
        <source>un nombre entier de kilo-octets, de 16 à 1048576</source>
        <translation>a whole number of kilobytes, from 16 to 1048576</translation>
    </message>
    <message>
        <source>%1, ligne %2 : ligne illisible (« clé = valeur » attendu)</source>
        <translation>%1, line %2: unreadable line (&quot;key = value&quot; expected)</translation>
    </message>
    <message>
        <source>%1, ligne %2 : clé inconnue « %3 » dans [kiosk]</source>
        <translation>%1, line %2: unknown key &quot;%3&quot; in [kiosk]</translation>
    </message>
    <message>
        <source>%1, ligne %2 : la valeur « %3 » de « %4 » n&apos;est pas valable (attendu : %5)</source>
        <translation>%1, line %2: the value &quot;%3&quot; of &quot;%4&quot; is not valid (expected: %5)</translation>
    </message>
    <message>
        <source>yes ou no</source>
        <translation>yes or no</translation>
    </message>
</context>
<context>
    <name>KioskSettingsDialog</name>
    <message>
        <source>Mode kiosque</source>
        <translation>Kiosk mode</translation>
    </message>
    <message>
        <source>Sans rien toucher pendant ce temps, l&apos;avertissement s&apos;affiche (0 : jamais)</source>
        <translation>When nothing is touched for this long, the warning shows (0: never)</translation>
    </message>
    <message>
        <source>Le compte à rebours de « Êtes-vous encore là ? » avant de recommencer</source>
        <translation>The countdown of &quot;Are you still there?&quot; before starting again</translation>
    </message>
    <message>
        <source>La scène jouée quand personne n&apos;est là</source>
        <translation>The scene played when nobody is there</translation>
    </message>
    <message>
        <source>recommence la pièce</source>
        <translation>starts the piece again</translation>
    </message>
    <message>
        <source>quitte</source>
        <translation>quits</translation>
    </message>
    <message>
        <source>Ce que fait l&apos;action End de l&apos;arbo</source>
        <translation>What the arbo&apos;s End action does</translation>
    </message>
    <message>
        <source>Les touches qui ouvrent la sortie de l&apos;opérateur, comme Ctrl+Alt+Shift+F12</source>
        <translation>The keys that open the operator&apos;s exit, such as Ctrl+Alt+Shift+F12</translation>
    </message>
    <message>
        <source>Un lecteur qui ne répond plus pendant ce temps est relancé</source>
        <translation>A player that does not answer for this long is restarted</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>Heure du redémarrage quotidien (vide : aucun)</source>
        <translation>Time of the daily restart (empty: none)</translation>
    </message>
    <message>
        <source>Fichier du journal (vide : la sortie d&apos;erreur seulement)</source>
        <translation>Log file (empty: standard error only)</translation>
    </message>
    <message>
        <source>Fichier JSON de l&apos;état, pour une surveillance à distance (vide : aucun)</source>
        <translation>JSON status file, for remote monitoring (empty: none)</translation>
    </message>
    <message>
        <source>Inactivité avant l&apos;avertissement :</source>
        <translation>Idle time before the warning:</translation>
    </message>
    <message>
        <source>Durée de l&apos;avertissement :</source>
        <translation>Length of the warning:</translation>
    </message>
    <message>
        <source>Scène d&apos;attente :</source>
        <translation>Attract scene:</translation>
    </message>
    <message>
        <source>End de l&apos;arbo :</source>
        <translation>The arbo&apos;s End:</translation>
    </message>
    <message>
        <source>Sortie de l&apos;opérateur :</source>
        <translation>Operator&apos;s exit:</translation>
    </message>
    <message>
        <source>Chien de garde :</source>
        <translation>Watchdog:</translation>
    </message>
    <message>
        <source>Redémarrage quotidien :</source>
        <translation>Daily restart:</translation>
    </message>
    <message>
        <source>Journal :</source>
        <translation>Log:</translation>
    </message>
    <message>
        <source>État :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Code opérateur :</source>
        <translation>Operator PIN:</translation>
    </message>
    <message>
        <source>Enregistre les réglages à côté de l&apos;arbo</source>
        <translation>Saves the settings beside the arbo</translation>
    </message>
    <message>
        <source>Quitte sans appliquer les modifications</source>
        <translation>Closes without applying the changes</translation>
    </message>
    <message>
        <source>(la scène de départ)</source>
        <translation>(the start scene)</translation>
    </message>
    <message>
        <source>aucun : la sortie quitte tout de suite (selvarune-run --set-kiosk-pin en définit un)</source>
        <translation>none: the exit quits at once (selvarune-run --set-kiosk-pin sets one)</translation>
    </message>
    <message>
        <source>défini (selvarune-run --set-kiosk-pin le change)</source>
        <translation>set (selvarune-run --set-kiosk-pin changes it)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1 : %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Le pointeur se cache après ce temps sans mouvement (0 : jamais)</source>
        <translation>The pointer hides after this long without movement (0: never)</translation>
    </message>
    <message>
        <source> Ko</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Au-delà de cette taille, le journal recommence dans un nouveau fichier</source>
        <translation>Past this size, the log starts again in a new file</translation>
    </message>
    <message>
        <source>Zones accessibles au clavier</source>
        <translation>Zones reachable from the keyboard</translation>
    </message>
    <message>
        <source>Tab, les flèches et Entrée mènent aux zones actives</source>
        <translation>Tab, the arrows and Enter lead to the active zones</translation>
    </message>
    <message>
        <source>Voix du lecteur</source>
        <translation>The player&apos;s voice</translation>
    </message>
    <message>
        <source>Le lecteur dit les descriptions, les textes, les zones et les messages</source>
        <translation>The player says the descriptions, the texts, the zones and the messages</translation>
    </message>
    <message>
        <source>Taille du journal :</source>
        <translation>Log size:</translation>
    </message>
    <message>
        <source>Pointeur caché après :</source>
        <translation>Pointer hidden after:</translation>
    </message>
    <message>
        <source>Accessibilité :</source>
        <translation>Accessibility:</translation>
    </message>
</context>
<context>
    <name>Lint</name>
    <message>
        <source>Zone plus petite que 24 × 24 pixels : difficile à atteindre</source>
        <translation>Zone smaller than 24 × 24 pixels: hard to reach</translation>
    </message>
    <message>
        <source>Zone sans nom pour les lecteurs d&apos;écran : ni nom dans le fichier .access.ini, ni texte ni image dessus</source>
        <translation>Zone without a name for screen readers: no name in the .access.ini file, no text or picture on it</translation>
    </message>
    <message>
        <source>La scène passe à la suite toute seule en moins de 20 secondes : un visiteur n&apos;a pas le temps de la lire</source>
        <translation>The scene moves on by itself in less than 20 seconds: a visitor has no time to read it</translation>
    </message>
    <message>
        <source>Pas de sous-titres pour ce média : aucun fichier %1</source>
        <translation>No captions for this medium: no file %1</translation>
    </message>
    <message>
        <source>Touche prise par la navigation au clavier (Tab, Entrée, Espace, Echap) quand une zone a le focus</source>
        <translation>Key taken by keyboard navigation (Tab, Enter, Space, Escape) when a zone has the focus</translation>
    </message>
    <message>
        <source>Fichier introuvable : %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Fichier %1 trouvé par sa lettre de lecteur %2 : sur une autre machine il manquera</source>
        <translation>File %1 found through its drive letter %2: on another machine it will be missing</translation>
    </message>
    <message>
        <source>Fichier %1 trouvé seulement en ignorant la casse (%2 sur le disque) : là où la casse compte, il manquera</source>
        <translation>File %1 found only by ignoring letter case (%2 on the disk): where case matters, it will be missing</translation>
    </message>
    <message>
        <source>Police %1 absente ici : le texte s&apos;affichera dans la police par défaut</source>
        <translation>Font %1 missing here: the text will show in the default font</translation>
    </message>
    <message>
        <source>Une liste de surface</source>
        <translation>A surface list</translation>
    </message>
    <message>
        <source>La liste Glob</source>
        <translation>The Glob list</translation>
    </message>
    <message>
        <source>La liste globale</source>
        <translation>The global list</translation>
    </message>
    <message>
        <source>La liste %1</source>
        <translation>The %1 list</translation>
    </message>
    <message>
        <source>Toujours</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Condition %1 ignorée : la liste %2 s&apos;exécute en entier, cette entrée aussi</source>
        <translation>Condition %1 ignored: the %2 list runs whole, this entry too</translation>
    </message>
    <message>
        <source>Entrée sans condition dans une liste d&apos;événements : elle ne s&apos;exécute jamais</source>
        <translation>Entry without a condition in an event list: it never runs</translation>
    </message>
    <message>
        <source>%1 ne reçoit jamais %2 : cette entrée ne s&apos;exécute jamais</source>
        <translation>%1 never receives %2: this entry never runs</translation>
    </message>
    <message>
        <source>Every(0) ne s&apos;exécute jamais</source>
        <translation>Every(0) never runs</translation>
    </message>
    <message>
        <source>S&apos;exécute après le %1 sans test de l&apos;entrée %2 : la fin n&apos;a lieu qu&apos;une fois l&apos;événement traité</source>
        <translation>Runs after the %1 of entry %2, which has no test: the end comes only once the event is handled</translation>
    </message>
    <message>
        <source>S&apos;exécute après le %1 sans test de l&apos;entrée %2 : la scène a déjà changé</source>
        <translation>Runs after the %1 of entry %2, which has no test: the scene has already changed</translation>
    </message>
    <message>
        <source>Aucune scène de départ : l&apos;arbo ne peut pas être lancé</source>
        <translation>No start scene: the arbo cannot be run</translation>
    </message>
    <message>
        <source>Scène %1 inexistante : le %2 ne fait rien</source>
        <translation>Scene %1 does not exist: the %2 does nothing</translation>
    </message>
    <message>
        <source>Scène jamais atteinte depuis la scène de départ (par Goto, Call ou Return)</source>
        <translation>Scene never reached from the start scene (by Goto, Call or Return)</translation>
    </message>
    <message>
        <source>Return dans une scène qu&apos;aucun Call n&apos;atteint : il ne ramène nulle part</source>
        <translation>Return in a scene no Call reaches: it leads back nowhere</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>N°%1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>Zone vide ou inversée %1 : elle ne reçoit aucun événement de souris</source>
        <translation>Empty or inverted zone %1: it receives no mouse event</translation>
    </message>
    <message>
        <source>Zone %1 en dehors de l&apos;aire de l&apos;arbo (%2 x %3)</source>
        <translation>Zone %1 outside the arbo&apos;s area (%2 x %3)</translation>
    </message>
    <message>
        <source>Zone %1 dépassant de l&apos;aire de l&apos;arbo (%2 x %3)</source>
        <translation>Zone %1 past the edge of the arbo&apos;s area (%2 x %3)</translation>
    </message>
    <message>
        <source>surfaces %1</source>
        <translation>surfaces %1</translation>
    </message>
    <message>
        <source>surface %1</source>
        <translation>surface %1</translation>
    </message>
    <message>
        <source>Surface entièrement couverte par des surfaces placées avant (%1) qui prennent %2 : elle ne le reçoit jamais</source>
        <translation>Surface wholly covered by surfaces placed before it (%1) that take %2: it never receives it</translation>
    </message>
    <message>
        <source>Une partie de la surface est couverte par des surfaces placées avant (%1) qui prennent %2 : elle ne le reçoit pas là</source>
        <translation>Part of the surface is covered by surfaces placed before it (%1) that take %2: it does not receive it there</translation>
    </message>
    <message>
        <source>Variable %1 définie mais jamais lue</source>
        <translation>Variable %1 defined but never read</translation>
    </message>
    <message>
        <source>Test %1 sans comparaison (&lt;, =, &gt;) : il n&apos;est jamais vrai</source>
        <translation>Test %1 without comparison (&lt;, =, &gt;): it is never true</translation>
    </message>
    <message>
        <source>ReDefVar sans &quot;=&quot; : l&apos;exécution montrera &quot;Erreur sur variable&quot;</source>
        <translation>ReDefVar without &quot;=&quot;: the run will show &quot;Variable error&quot;</translation>
    </message>
    <message>
        <source>ReDefVar de %1, que nul DefVar ne définit%2 : l&apos;exécution montrera &quot;Erreur sur variable&quot;</source>
        <translation>ReDefVar of %1, which no DefVar defines%2: the run will show &quot;Variable error&quot;</translation>
    </message>
    <message>
        <source>Crochet &quot;]&quot; sans &quot;[&quot; : les formules qui le suivent ne sont pas calculées</source>
        <translation>Bracket &quot;]&quot; without &quot;[&quot;: the formulas after it are not computed</translation>
    </message>
    <message>
        <source>Crochet &quot;[&quot; jamais fermé : le texte le montre tel quel</source>
        <translation>Bracket &quot;[&quot; never closed: the text shows it as it is</translation>
    </message>
    <message>
        <source>Division par zéro dans %1 : la formule ne peut pas être calculée</source>
        <translation>Division by zero in %1: the formula cannot be computed</translation>
    </message>
    <message>
        <source>Nom %1 inconnu : ni DefVar ni variable intégrée, il est lu comme un texte%2</source>
        <translation>Unknown name %1: neither DefVar nor built-in variable, it is read as a text%2</translation>
    </message>
    <message>
        <source> (voulu %1 ?)</source>
        <translation> (meant %1?)</translation>
    </message>
    <message>
        <source>Images qui clignotent plus de trois fois par seconde : un danger pour les visiteurs épileptiques photosensibles</source>
        <translation>Pictures flashing more than three times a second: a danger to visitors with photosensitive epilepsy</translation>
    </message>
    <message>
        <source>il sort de la fenêtre (%1 x %2)</source>
        <translation>it leaves the window (%1 x %2)</translation>
    </message>
    <message>
        <source>il sort de la surface N°%1, qui contenait le texte source</source>
        <translation>it leaves surface No. %1, which held the source text</translation>
    </message>
    <message>
        <source>Le texte traduit ne tient plus : %1 x %2 pixels au lieu de %3 x %4 pour le texte source « %5 », et %6</source>
        <translation>The translated text no longer fits: %1 x %2 pixels instead of %3 x %4 for the source text &quot;%5&quot;, and %6</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Texte de l&apos;action</source>
        <translation>Action text</translation>
    </message>
    <message>
        <source>Modifier une action conditionnelle</source>
        <translation>Edit a conditional action</translation>
    </message>
    <message>
        <source>	Modifier cette action initiale</source>
        <translation>	Edit this initial action</translation>
    </message>
    <message>
        <source>Aucune action (globale à l&apos;application) à enlever n&apos;est sélectionnée</source>
        <translation>No action (global to the application) to remove is selected</translation>
    </message>
    <message>
        <source>Aucune action initiale à enlever n&apos;est sélectionnée</source>
        <translation>No initial action to remove is selected</translation>
    </message>
    <message>
        <source>Aucune action terminale à enlever n&apos;est sélectionnée</source>
        <translation>No final action to remove is selected</translation>
    </message>
    <message>
        <source>Aucune action à enlever, globale à la scène, n&apos;est sélectionnée</source>
        <translation>No action to remove, global to the scene, is selected</translation>
    </message>
    <message>
        <source>Aucune action à enlever n&apos;est sélectionnée</source>
        <translation>No action to remove is selected</translation>
    </message>
    <message>
        <source>Générateur d&apos;arbo multimédia.</source>
        <translation>Multimedia arbo generator.</translation>
    </message>
    <message>
        <source>Choisit entre construction évènementielle ou par script</source>
        <translation>Chooses between building by events or by script</translation>
    </message>
    <message>
        <source>Arbo</source>
        <translation>Arbo</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Aide en ligne</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>E&amp;dition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Annule la dernière modification</source>
        <translation>Undoes the last change</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Rétablit la modification annulée</source>
        <translation>Redoes the undone change</translation>
    </message>
    <message>
        <source>Re&amp;chercher</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Cherche un texte dans la page Script</source>
        <translation>Finds a text in the Script page</translation>
    </message>
    <message>
        <source>Re&amp;nommer la scène</source>
        <translation>Re&amp;name the scene</translation>
    </message>
    <message>
        <source>Renomme la scène active et les branchements qui la nomment</source>
        <translation>Renames the active scene and the jumps that name it</translation>
    </message>
    <message>
        <source>&amp;Monter la scène</source>
        <translation>Move the scene &amp;up</translation>
    </message>
    <message>
        <source>Déplace la scène active d&apos;un rang vers le haut</source>
        <translation>Moves the active scene up one place</translation>
    </message>
    <message>
        <source>&amp;Descendre la scène</source>
        <translation>Move the scene &amp;down</translation>
    </message>
    <message>
        <source>Déplace la scène active d&apos;un rang vers le bas</source>
        <translation>Moves the active scene down one place</translation>
    </message>
    <message>
        <source>Enregistrer &amp;sous…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Sauve l&apos;arbo courante sous un autre nom</source>
        <translation>Saves the current arbo under another name</translation>
    </message>
    <message>
        <source>Fichiers &amp;récents</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Texte à chercher dans le script :</source>
        <translation>Text to find in the script:</translation>
    </message>
    <message>
        <source>Texte introuvable : %1</source>
        <translation>Text not found: %1</translation>
    </message>
    <message>
        <source>Renommer la scène</source>
        <translation>Rename the scene</translation>
    </message>
    <message>
        <source>Nouveau nom de la scène</source>
        <translation>New name of the scene</translation>
    </message>
    <message>
        <source>Nom de scène</source>
        <translation>Scene name</translation>
    </message>
    <message>
        <source>Nom incorrect ou déjà existant</source>
        <translation>Wrong name or one that exists already</translation>
    </message>
    <message>
        <source>Ajout d&apos;une scène</source>
        <translation>Add a scene</translation>
    </message>
    <message>
        <source>Rentrer le nom de la nouvelle scène</source>
        <translation>Enter the name of the new scene</translation>
    </message>
    <message>
        <source>Suppression d&apos;une scène ?</source>
        <translation>Delete the scene?</translation>
    </message>
    <message>
        <source>Ajout d&apos;une variable</source>
        <translation>Add a variable</translation>
    </message>
    <message>
        <source>Définissez le nouvelle variable
<byte value="xd"/>ex:x=3 ou chaine$=bonjour</source>
        <translation>Define the new variable
<byte value="xd"/>ex: x=3 or text$=hello</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ne contient pas d&apos;assignation !</source>
        <translation>&quot;%1&quot; holds no assignment!</translation>
    </message>
    <message>
        <source>Nom de variable incorrect: %1</source>
        <translation>Wrong variable name: %1</translation>
    </message>
    <message>
        <source>Valeur incorrecte :%1</source>
        <translation>Wrong value: %1</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Suppression d&apos;une variable ?
<byte value="xd"/>%1</source>
        <translation>Delete the variable?
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Scène de départ:</source>
        <translation>Start scene:</translation>
    </message>
    <message>
        <source>Définit la première scène appelée au lancement de l&apos;application</source>
        <translation>Sets the first scene called when the application starts</translation>
    </message>
    <message>
        <source>Ajout scène</source>
        <translation>Add scene</translation>
    </message>
    <message>
        <source>Ajoute une scène à l&apos;arborescence</source>
        <translation>Adds a scene to the arbo</translation>
    </message>
    <message>
        <source>  Variables</source>
        <translation>  Variables</translation>
    </message>
    <message>
        <source>Liste des variables utilisées</source>
        <translation>List of the variables used</translation>
    </message>
    <message>
        <source>Définit une nouvelle variable</source>
        <translation>Defines a new variable</translation>
    </message>
    <message>
        <source>Supprime la variable sélectionnée dans la liste</source>
        <translation>Deletes the variable selected in the list</translation>
    </message>
    <message>
        <source>        Conditions/Actions globales à l&apos;arbo</source>
        <translation>        Conditions/Actions global to the arbo</translation>
    </message>
    <message>
        <source>Liste des actions effectuées quelle que soit la scène active</source>
        <translation>List of the actions done whatever the active scene</translation>
    </message>
    <message>
        <source>Ajoute une action conditionnelle globale à l&apos;arborescence</source>
        <translation>Adds a conditional action global to the arbo</translation>
    </message>
    <message>
        <source>Retire une action conditionnelle globale à l&apos;application</source>
        <translation>Removes a conditional action global to the application</translation>
    </message>
    <message>
        <source>Scène</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Sélectionne une scène à paramétrer</source>
        <translation>Selects a scene to set up</translation>
    </message>
    <message>
        <source>Supprime la scène active</source>
        <translation>Deletes the active scene</translation>
    </message>
    <message>
        <source>Appelantes</source>
        <translation>Callers</translation>
    </message>
    <message>
        <source>Liste des scènes accédant à celle-ci</source>
        <translation>List of the scenes that lead to this one</translation>
    </message>
    <message>
        <source>Appelées</source>
        <translation>Called</translation>
    </message>
    <message>
        <source>Liste des scènes appelées par celle-ci</source>
        <translation>List of the scenes this one calls</translation>
    </message>
    <message>
        <source>   Liste d&apos;actions d&apos;initialisation</source>
        <translation>   Initial actions</translation>
    </message>
    <message>
        <source>flèches du clavier déplacent 1 action;double clic pour modifier|Actions exécutées dès le branchement sur cette scène</source>
        <translation>arrow keys move 1 action; double-click to edit|Actions run as soon as this scene is entered</translation>
    </message>
    <message>
        <source>Ajoute une action exécutée dès le branchement sur cette scène</source>
        <translation>Adds an action run as soon as this scene is entered</translation>
    </message>
    <message>
        <source>Supprime une action exécutée dès l&apos;appel de cette scène</source>
        <translation>Deletes an action run as soon as this scene is called</translation>
    </message>
    <message>
        <source>     Liste d&apos;actions finales</source>
        <translation>     Final actions</translation>
    </message>
    <message>
        <source>Liste d&apos;actions exécutées avant qu&apos;une autre scène ne soit appelée</source>
        <translation>List of the actions run before another scene is called</translation>
    </message>
    <message>
        <source>Ajoute une action exécutée avant un branchement sur 1 autre scène</source>
        <translation>Adds an action run before going to another scene</translation>
    </message>
    <message>
        <source>Supprime une action exécutée lors de la sortie de cette scène</source>
        <translation>Deletes an action run when this scene is left</translation>
    </message>
    <message>
        <source>  Actions sur conditions globales à la scène</source>
        <translation>  Actions on conditions global to the scene</translation>
    </message>
    <message>
        <source>Liste des actions exécutées quel que soit la position du curseur souris</source>
        <translation>List of the actions run wherever the mouse cursor is</translation>
    </message>
    <message>
        <source>Ajoute une action conditionnelle globale à la scène</source>
        <translation>Adds a conditional action global to the scene</translation>
    </message>
    <message>
        <source>Enlève une Action conditionnelle exécutée quelque soit la position de la souris à l&apos;écran</source>
        <translation>Removes a conditional action run wherever the mouse is on the screen</translation>
    </message>
    <message>
        <source>Ajout surface</source>
        <translation>Add surface</translation>
    </message>
    <message>
        <source>Ajoute une surface de contrôle à la scène active</source>
        <translation>Adds a control surface to the active scene</translation>
    </message>
    <message>
        <source>Zone active</source>
        <translation>Active zone</translation>
    </message>
    <message>
        <source>N° X/N</source>
        <translation>No. X/N</translation>
    </message>
    <message>
        <source>Ajoute une surface active</source>
        <translation>Adds an active surface</translation>
    </message>
    <message>
        <source>Supprime la surface active</source>
        <translation>Deletes the active surface</translation>
    </message>
    <message>
        <source>Choisit la surface à paramétrer</source>
        <translation>Chooses the surface to set up</translation>
    </message>
    <message>
        <source>Saisie manuelle des limites de la zone active, ou place un bouton</source>
        <translation>Draws the bounds of the active zone by hand, or places a button</translation>
    </message>
    <message>
        <source>  Actions sur conditions locales à la surface</source>
        <translation>  Actions on conditions local to the surface</translation>
    </message>
    <message>
        <source>Liste des actions déclenchées sur une action utilisateur</source>
        <translation>List of the actions triggered by the user</translation>
    </message>
    <message>
        <source>Ajoute une action conditionnelle utilisateur</source>
        <translation>Adds a conditional user action</translation>
    </message>
    <message>
        <source>Retire une action effectuée sur un évènement souris</source>
        <translation>Removes an action done on a mouse event</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Crée une arbo vierge</source>
        <translation>Creates an empty arbo</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Charge une arbo depuis le disque</source>
        <translation>Loads an arbo from the disk</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Sauve sur disque l&apos;arbo courante</source>
        <translation>Saves the current arbo to the disk</translation>
    </message>
    <message>
        <source>Exporter pour le &amp;Web…</source>
        <translation>Export for the &amp;Web…</translation>
    </message>
    <message>
        <source>Écrit une page Web qui joue l&apos;arbo dans un navigateur</source>
        <translation>Writes a web page that plays the arbo in a browser</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Sort du moteur multimédia</source>
        <translation>Leaves the multimedia engine</translation>
    </message>
    <message>
        <source>&amp;Exécution</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;Vérifier</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Vérifie la fiabilité de l&apos;arborescence</source>
        <translation>Checks the soundness of the arbo</translation>
    </message>
    <message>
        <source>&amp;Lancer</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Exécute l&apos;arborescence</source>
        <translation>Runs the arbo</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>Liste ce que l&apos;exécution ne fera pas, ou fera autrement qu&apos;écrit</source>
        <translation>Lists what the run will not do, or will do otherwise than written</translation>
    </message>
    <message>
        <source>&amp;Graphe des scènes</source>
        <translation>Scene &amp;graph</translation>
    </message>
    <message>
        <source>Dessine les scènes et leurs Goto et Call</source>
        <translation>Draws the scenes and their Goto and Call</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Paramètres d&apos;arbo</source>
        <translation>Arbo &amp;settings</translation>
    </message>
    <message>
        <source>Définit le look d&apos;exécution, ...</source>
        <translation>Sets how the run looks, ...</translation>
    </message>
    <message>
        <source>&amp;Générer CD</source>
        <translation>&amp;Make CD</translation>
    </message>
    <message>
        <source>Génère la structure des fichiers pour une utilisation sur CD</source>
        <translation>Lays out the files for use on a CD</translation>
    </message>
    <message>
        <source>Mode &amp;kiosque…</source>
        <translation>&amp;Kiosk mode…</translation>
    </message>
    <message>
        <source>Règle l&apos;arbo jouée seule toute la journée dans une exposition</source>
        <translation>Sets up the arbo played alone all day long in an exhibition</translation>
    </message>
    <message>
        <source>&amp;Trucs&amp;&amp;Astuces</source>
        <translation>&amp;Tips &amp;&amp; Tricks</translation>
    </message>
    <message>
        <source>&amp;A propos ...</source>
        <translation>&amp;About ...</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Les scenes ERR_RES1, ERR_RES2 et ERR_RES3 sont appelées si
la résolution est inférieure à celle nécessaire, respectivement
si l&apos;application tourne en 16, 256 ou 65536 couleurs.</source>
        <translation>The scenes ERR_RES1, ERR_RES2 and ERR_RES3 are called when
the resolution is lower than needed, respectively
when the application runs in 16, 256 or 65536 colours.</translation>
    </message>
    <message>
        <source>Les variables internes WAVDRV, MIDDRV, AVIDRV et MOVDRV
renseignent si les drivers multimédia sont installés.
1 est renvoyé si présent, sinon 0</source>
        <translation>The built-in variables WAVDRV, MIDDRV, AVIDRV and MOVDRV
tell whether the multimedia drivers are installed.
1 when present, else 0</translation>
    </message>
    <message>
        <source>La variables interne WINVER renvoi 3 si win 3.x est actif
et retourne 4 si c&apos;est sous Windows 95 que tourne l&apos;appli.
WINVERMINOR contient le numéro de version (ex:10 pour win 3.1)</source>
        <translation>The built-in variable WINVER gives 3 under Windows 3.x
and 4 when the application runs under Windows 95.
WINVERMINOR holds the version number (ex: 10 for Windows 3.1)</translation>
    </message>
    <message>
        <source>COLORDEPTH est une variable interne contenant la profondeur écran
c&apos;est à dire le nombre de bits nécéssaires pour afficher un point.
1 pour monochrome, 2 cga, 4 vga, 8 pour 256 couleurs
16 pour 65536 couleurs et 24 pour 16 Millions. Retourne -1 si erreur</source>
        <translation>COLORDEPTH is a built-in variable holding the screen depth,
that is the number of bits needed to show one dot.
1 for monochrome, 2 CGA, 4 VGA, 8 for 256 colours
16 for 65536 colours and 24 for 16 million. Gives -1 on error</translation>
    </message>
    <message>
        <source>FIRSTPARAM et SECONDPARAM renvoient les deux premiers paramètres de ligne de commande
/NOINST est passé si le prog est lancé depuis l&apos;icône installée</source>
        <translation>FIRSTPARAM and SECONDPARAM give the first two command line parameters
/NOINST is passed when the program is started from the installed icon</translation>
    </message>
    <message>
        <source>L&apos;installation automatique cherche l&apos;icône présente dans le même
répertoire que le runtime, et portant le même nom</source>
        <translation>The automatic installation looks for the icon in the same
folder as the run-time, with the same name</translation>
    </message>
    <message>
        <source>Les variables ou formules peuvent être affichées dans le texte si leur nom
est passé entre crochés. ex: [WAVDRV] ou [COLORDEPTH*3+2]
Les imbrications sont possibles</source>
        <translation>Variables or formulas show in a text when their name
is written between brackets. ex: [WAVDRV] or [COLORDEPTH*3+2]
They may be nested</translation>
    </message>
    <message>
        <source>Script d&apos;arbo|*.arb</source>
        <translation>Arbo script|*.arb</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est pas une arbo</source>
        <translation>This file is not an arbo</translation>
    </message>
    <message>
        <source>Autres messages de lecture : %1
</source>
        <translation>Other reading messages: %1
</translation>
    </message>
    <message>
        <source>Lignes illisibles, ignorées :</source>
        <translation>Unreadable lines, ignored:</translation>
    </message>
    <message>
        <source>
ligne %1 : %2</source>
        <translation>
line %1: %2</translation>
    </message>
    <message>
        <source>
ligne %1 : %2 (scène %3)</source>
        <translation>
line %1: %2 (scene %3)</translation>
    </message>
    <message>
        <source>
... et %1 de plus</source>
        <translation>
... and %1 more</translation>
    </message>
    <message>
        <source>%1 ligne marquée ne peut être lue et sera perdue.
Rester sur la page Script pour les corriger ?</source>
        <translation>%1 marked line cannot be read and will be lost.
Stay on the Script page to mend it?</translation>
    </message>
    <message>
        <source>%1 lignes marquées ne peuvent être lues et seront perdues.
Rester sur la page Script pour les corriger ?</source>
        <translation>%1 marked lines cannot be read and will be lost.
Stay on the Script page to mend them?</translation>
    </message>
    <message>
        <source>L&apos;arbo a été modifiée.
Voulez-vous l&apos;enregistrer ?</source>
        <translation>The arbo has changed.
Do you want to save it?</translation>
    </message>
    <message>
        <source>Créer une nouvelle arbo efface l&apos;arbo courante.
Voulez-vous effacer?</source>
        <translation>A new arbo clears the current one.
Do you want to clear it?</translation>
    </message>
    <message>
        <source>Voulez-vous quitter Selvarune ?</source>
        <translation>Do you want to quit Selvarune?</translation>
    </message>
    <message>
        <source>Vérification de l&apos;intégrité en cours...</source>
        <translation>Checking the integrity...</translation>
    </message>
    <message>
        <source>Vérification de l&apos;intégrité terminée</source>
        <translation>Integrity check done</translation>
    </message>
    <message>
        <source>Vérification de l&apos;intégrité terminée : Aucune anomalie trouvée</source>
        <translation>Integrity check done: no problem found</translation>
    </message>
    <message>
        <source>Aucune anomalie trouvée</source>
        <translation>No problem found</translation>
    </message>
    <message>
        <source>Aucune scène de départ : ajoutez une scène et choisissez-la dans &quot;Scène de départ&quot; pour lancer l&apos;arbo.</source>
        <translation>No start scene: add a scene and choose it in &quot;Start scene&quot; to run the arbo.</translation>
    </message>
    <message>
        <source>Enregistrez d&apos;abord l&apos;arbo : les réglages du mode kiosque se rangent à côté d&apos;elle.</source>
        <translation>Save the arbo first: the kiosk mode&apos;s settings are kept beside it.</translation>
    </message>
    <message>
        <source>Le chemin de l&apos;arbo contient des caractères que Windows-1252 ne peut écrire :
%1
Enregistrez-la dans un dossier au nom plus simple.</source>
        <translation>The arbo&apos;s path holds characters that Windows-1252 cannot write:
%1
Save it in a folder with a simpler name.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy &apos;à&apos; HH:mm:ss</source>
        <translation>MM/dd/yyyy &apos;at&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>Selvarune s&apos;est arrêté sans enregistrer l&apos;arbo %1.
Un état sauvé automatiquement le %2 peut être récupéré.</source>
        <translation>Selvarune stopped without saving the arbo %1.
A state saved automatically on %2 can be recovered.</translation>
    </message>
    <message>
        <source>Nom de scène de départ</source>
        <translation>Start scene name</translation>
    </message>
    <message>
        <source>Scène inexistante:%1</source>
        <translation>No such scene: %1</translation>
    </message>
    <message>
        <source>MemAvail=%1 octets MaxAvail=%2 octets</source>
        <translation>MemAvail=%1 bytes MaxAvail=%2 bytes</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>Converti : %1</source>
        <translation>Converted: %1</translation>
    </message>
    <message>
        <source>Non converti : %1</source>
        <translation>Not converted: %1</translation>
    </message>
    <message>
        <source>Taille totale : %1</source>
        <translation>Total size: %1</translation>
    </message>
    <message>
        <source>Le lecteur Web n&apos;est pas installé : l&apos;export est impossible.</source>
        <translation>The web player is not installed: the export cannot be made.</translation>
    </message>
    <message>
        <source>Descri&amp;ption de la scène…</source>
        <translation>Scene descri&amp;ption…</translation>
    </message>
    <message>
        <source>Décrit la scène active aux visiteurs qui ne voient pas l&apos;écran</source>
        <translation>Describes the active scene to visitors who cannot see the screen</translation>
    </message>
    <message>
        <source>Nom accessible</source>
        <translation>Accessible name</translation>
    </message>
    <message>
        <source>Nom de la zone dit aux visiteurs qui ne voient pas l&apos;écran (lecteur d&apos;écran, voix)</source>
        <translation>The zone&apos;s name told to visitors who cannot see the screen (screen reader, voice)</translation>
    </message>
    <message>
        <source>Description de la scène %1</source>
        <translation>Description of the scene %1</translation>
    </message>
    <message>
        <source>Ce que le lecteur d&apos;écran dit de la scène</source>
        <translation>What the screen reader says of the scene</translation>
    </message>
    <message>
        <source>Les noms accessibles n&apos;ont pu être enregistrés dans %1.
L&apos;arbo elle-même est enregistrée.</source>
        <translation>The accessible names could not be saved in %1.
The arbo itself is saved.</translation>
    </message>
    <message>
        <source>Les noms accessibles de %1 ne peuvent être lus : l&apos;enregistrement laissera ce fichier tel quel.</source>
        <translation>The accessible names of %1 cannot be read: saving will leave that file as it is.</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>Fichier introuvable : %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Format de fichier illisible ou non pris en charge : %1</source>
        <translation>Unreadable or unsupported file format: %1</translation>
    </message>
    <message>
        <source>Le fichier ne contient rien qui puisse être joué : %1</source>
        <translation>The file holds nothing that can be played: %1</translation>
    </message>
    <message>
        <source>Aucune sortie audio n&apos;a pu être ouverte</source>
        <translation>No audio output could be opened</translation>
    </message>
    <message>
        <source>Aucune banque de sons General MIDI (SoundFont) n&apos;est installée : la musique MIDI ne peut pas être jouée</source>
        <translation>No General MIDI sound bank (SoundFont) is installed: MIDI music cannot be played</translation>
    </message>
    <message>
        <source>Aucun lecteur de CD n&apos;a été trouvé</source>
        <translation>No CD drive was found</translation>
    </message>
    <message>
        <source>Aucun disque audio n&apos;est prêt</source>
        <translation>No audio disc is ready</translation>
    </message>
    <message>
        <source>Piste %1 hors limites : le disque a %2 pistes</source>
        <translation>Track %1 out of range: the disc has %2 tracks</translation>
    </message>
    <message>
        <source>Piste %1 hors limites : le disque a %2 piste</source>
        <translation>Track %1 out of range: the disc has %2 track</translation>
    </message>
    <message>
        <source>Piste %1 hors limites : elle commence après la fin de %2</source>
        <translation>Track %1 out of range: it starts after the end of %2</translation>
    </message>
    <message>
        <source>Deux fichiers pour la piste %1 : %2 et %3</source>
        <translation>Two files for track %1: %2 and %3</translation>
    </message>
    <message>
        <source>Périphérique multimédia occupé</source>
        <translation>Multimedia device busy</translation>
    </message>
    <message>
        <source>Aucun média n&apos;est ouvert sur ce périphérique</source>
        <translation>No medium is open on this device</translation>
    </message>
    <message>
        <source>aucune image</source>
        <translation>no picture</translation>
    </message>
    <message>
        <source>aucune image utilisable (%1)</source>
        <translation>no usable picture (%1)</translation>
    </message>
    <message>
        <source>codec %1 non pris en charge</source>
        <translation>unsupported codec %1</translation>
    </message>
    <message>
        <source>données invalides</source>
        <translation>invalid data</translation>
    </message>
    <message>
        <source>paramètre invalide</source>
        <translation>invalid parameter</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>erreur de lecture</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>fin de fichier prématurée</source>
        <translation>early end of file</translation>
    </message>
    <message>
        <source>décodeur introuvable</source>
        <translation>decoder not found</translation>
    </message>
    <message>
        <source>format inconnu</source>
        <translation>unknown format</translation>
    </message>
    <message>
        <source>piste introuvable</source>
        <translation>track not found</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>unsupported function</translation>
    </message>
    <message>
        <source>erreur de décodage %1</source>
        <translation>decoding error %1</translation>
    </message>
    <message>
        <source>aucune piste sonore</source>
        <translation>no sound track</translation>
    </message>
    <message>
        <source>mémoire</source>
        <translation>memory</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier MIDI</source>
        <translation>not a MIDI file</translation>
    </message>
    <message>
        <source>toutes les voix de la sortie audio sont prises</source>
        <translation>every voice of the audio output is taken</translation>
    </message>
    <message>
        <source>Le module multimédia (%1) ne se charge pas : %2</source>
        <translation>The media module (%1) does not load: %2</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>fichier ou dossier introuvable</source>
        <translation>file or folder not found</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>disque plein</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>erreur système %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier %1 (%2)</source>
        <translation>Cannot read the file %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 (%2)</source>
        <translation>Cannot write the file %1 (%2)</translation>
    </message>
    <message>
        <source>Scène de départ pointe sur inexistante</source>
        <translation>The start scene names a scene that does not exist</translation>
    </message>
    <message>
        <source>%1
Scène isolée (jamais solicitée)</source>
        <translation>%1
Isolated scene (never called)</translation>
    </message>
    <message>
        <source>Scène %1 solicitée mais inexistante</source>
        <translation>Scene %1 called but missing</translation>
    </message>
    <message>
        <source>%1 trop long : la ligne du script qui le porte dépasserait 255 caractères et serait coupée.</source>
        <translation>%1 too long: the script line that holds it would pass 255 characters and be cut.</translation>
    </message>
    <message>
        <source>%1 impossible à enregistrer : %2
Il contient &apos; et &quot; avec une virgule, une parenthèse ou un espace au bord ; retirez l&apos;un des deux guillemets.</source>
        <translation>%1 cannot be saved: %2
It holds both &apos; and &quot; with a comma, a parenthesis or a space at its edge; remove one of the two quotes.</translation>
    </message>
    <message>
        <source>Test impossible à enregistrer : %1
Ses parenthèses ne vont pas par paires.</source>
        <translation>Test cannot be saved: %1
Its parentheses do not go in pairs.</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Scène de départ</source>
        <translation>Start scene</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Actions globales à l&apos;arbo</source>
        <translation>Actions global to the arbo</translation>
    </message>
    <message>
        <source>, entrée %1</source>
        <translation>, entry %1</translation>
    </message>
    <message>
        <source>Condition inconnue:%1</source>
        <translation>Unknown condition: %1</translation>
    </message>
    <message>
        <source>Erreur scene de départ:Aucune ou mauvais nom</source>
        <translation>Start scene error: none or wrong name</translation>
    </message>
    <message>
        <source>Sous-titres illisibles : %1</source>
        <translation>Captions cannot be read: %1</translation>
    </message>
    <message>
        <source>Sous-titres sans aucun repère lisible : %1</source>
        <translation>Captions without a single readable cue: %1</translation>
    </message>
    <message>
        <source>Sous-titres : 1 repère mal formé laissé de côté dans %1</source>
        <translation>Captions: 1 malformed cue left out in %1</translation>
    </message>
    <message>
        <source>Sous-titres : %2 repères mal formés laissés de côté dans %1</source>
        <translation>Captions: %2 malformed cues left out in %1</translation>
    </message>
</context>
<context>
    <name>PageFilePrinter</name>
    <message>
        <source>Impossible d&apos;écrire le fichier %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>SELVARUNE_PRINT_TO doit nommer un fichier .pdf ou .png : %1</source>
        <translation>SELVARUNE_PRINT_TO must name a .pdf or .png file: %1</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Division par zéro</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Pas assez de mémoire
ou executable corrompu
ou relocation invalide</source>
        <translation>Not enough memory
or damaged program
or invalid relocation</translation>
    </message>
    <message>
        <source>Fichier non trouvé</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Chemin non trouvé</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>Essai de lien dynamic à une tâche
ou erreur de partage ou de protection réseau</source>
        <translation>Attempt to link dynamically to a task
or sharing or network protection error</translation>
    </message>
    <message>
        <source>La librairie requiert des segments de données séparés pour chaque tâche</source>
        <translation>The library needs separate data segments for each task</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour lancer l&apos;application</source>
        <translation>Not enough memory to start the application</translation>
    </message>
    <message>
        <source>Mauvaise version de Windows</source>
        <translation>Wrong Windows version</translation>
    </message>
    <message>
        <source>Fichier executable invalide
Soit ce n&apos;était pas une application windows
ou erreur dans l&apos;image .EXE</source>
        <translation>Invalid program file
Either it was not a Windows application
or the .EXE image has an error</translation>
    </message>
    <message>
        <source>Application conçue pour un autre système d&apos;exploitation</source>
        <translation>Application made for another operating system</translation>
    </message>
    <message>
        <source>Application conçue pour MS-DOS 4.0</source>
        <translation>Application made for MS-DOS 4.0</translation>
    </message>
    <message>
        <source>Type d&apos;executable inconnu</source>
        <translation>Unknown program type</translation>
    </message>
    <message>
        <source>Essai de chargement d&apos;1 appli mode réel
developpée pour une version antécédente de Windows)</source>
        <translation>Attempt to load a real-mode application
made for an earlier version of Windows)</translation>
    </message>
    <message>
        <source>Essai de chargement d&apos;une seconde instance d&apos;un executable
containant des segments de données multiples
qui ne sont pas en lecture seule</source>
        <translation>Attempt to load a second instance of a program
holding several data segments
that are not read-only</translation>
    </message>
    <message>
        <source>Essai de chargement d&apos;un fichier compressé.
Le décompresser avant de le charger.</source>
        <translation>Attempt to load a compressed file.
Uncompress it before loading it.</translation>
    </message>
    <message>
        <source>Fichier .DLL invalide. Une des DLLs requises est corrompue</source>
        <translation>Invalid .DLL file. One of the DLLs needed is damaged</translation>
    </message>
    <message>
        <source>L&apos;application requiert les extensions Windows 32-bit</source>
        <translation>The application needs the Windows 32-bit extensions</translation>
    </message>
    <message>
        <source>Pas d&apos;association pour ce fichier</source>
        <translation>No application is associated with this file</translation>
    </message>
    <message>
        <source>Erreur inconnue :%1</source>
        <translation>Unknown error: %1</translation>
    </message>
    <message>
        <source>Numéro de mode d&apos;exécution non géré</source>
        <translation>Unsupported window mode number</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier %1</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Création de groupe impossible</source>
        <translation>The group cannot be made</translation>
    </message>
    <message>
        <source>Création d&apos;icône impossible</source>
        <translation>The icon cannot be made</translation>
    </message>
    <message>
        <source>Débordement de pile : Goto, Call ou Return sans fin dans les listes Init ou Term</source>
        <translation>Stack overflow: endless Goto, Call or Return in the Init or Term lists</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pendant %1</source>
        <translation>Not enough memory during %1</translation>
    </message>
    <message>
        <source>Action non gérée</source>
        <translation>Unsupported action</translation>
    </message>
    <message>
        <source>Scène inexistante:%1</source>
        <translation>No such scene: %1</translation>
    </message>
    <message>
        <source>Call(%1) impossible : les zones sauvegardées par les Call sans Return dépasseraient %2 Mo</source>
        <translation>Call(%1) impossible: the areas saved by the Calls without Return would pass %2 MB</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pendant le traitement de l&apos;événement</source>
        <translation>Not enough memory while handling the event</translation>
    </message>
    <message>
        <source>Il est conseillé de pouvoir afficher %1 couleurs à l&apos;écran.
Si vous ne changez pas de résolution,
vous risquez de ne pas tirer entièrement parti
de la beauté de cette application.
Pour y remédier, changez les paramètres d&apos;installation de windows.</source>
        <translation>Showing %1 colours on the screen is advised.
If you do not change the resolution,
you may not enjoy
the full beauty of this application.
To mend it, change the display settings of Windows.</translation>
    </message>
    <message>
        <source>Zone d&apos;affichage vide (largeur %1, hauteur %2) : l&apos;arbo ne peut pas être lancée. Largeur et hauteur doivent valoir au moins 1.</source>
        <translation>Empty display area (width %1, height %2): the arbo cannot be run. Width and height must be at least 1.</translation>
    </message>
    <message>
        <source>Fichier introuvable : %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>N° d&apos;effet de disparition non valide</source>
        <translation>Invalid disappearing effect number</translation>
    </message>
    <message>
        <source>ATTENTION !</source>
        <translation>CAUTION!</translation>
    </message>
    <message>
        <source>N° d&apos;effet d&apos;apparition non valide</source>
        <translation>Invalid appearing effect number</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour l&apos;image de l&apos;arbo (%1 × %2 pixels, %3 Mo ; au plus %4 Mo) : l&apos;arbo ne peut pas être lancé</source>
        <translation>Not enough memory for the arbo&apos;s picture (%1 × %2 pixels, %3 MB; at most %4 MB): the arbo cannot be run</translation>
    </message>
    <message>
        <source>Erreur sur variable
<byte value="xd"/>%1</source>
        <translation>Variable error
<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>ProgressBox</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Working ...</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Nom de fichier impossible à utiliser : %1
%2</source>
        <translation>A file name that cannot be used: %1
%2</translation>
    </message>
</context>
<context>
    <name>QtFontChooser</name>
    <message>
        <source>Normal</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Romain</source>
        <translation>Roman</translation>
    </message>
    <message>
        <source>Gras</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italique</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <source>Maigre</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Extra-maigre</source>
        <translation>Extra light</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Demi-gras</source>
        <translation>Semibold</translation>
    </message>
    <message>
        <source>Extra-gras</source>
        <translation>Extra bold</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Condensé</source>
        <translation>Condensed</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Couleur :</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>QtImageFiles</name>
    <message>
        <source>Impossible de lire l&apos;image %1</source>
        <translation>Cannot read the picture %1</translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;image %1 : %2</source>
        <translation>Cannot read the picture %1: %2</translation>
    </message>
    <message>
        <source>format d&apos;image inconnu ou fichier endommagé</source>
        <translation>unknown picture format or damaged file</translation>
    </message>
    <message>
        <source>fichier introuvable ou illisible</source>
        <translation>file not found or unreadable</translation>
    </message>
    <message>
        <source>fichier trop volumineux (plus de %1)</source>
        <translation>file too large (more than %1)</translation>
    </message>
    <message>
        <source>fichier illisible</source>
        <translation>unreadable file</translation>
    </message>
</context>
<context>
    <name>QtInputQuery</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QtKioskPrompts</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QtMediaBar</name>
    <message>
        <source>Lecture</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Arrêt</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Précédent</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Image suivante</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>Image précédente</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>Enregistrement</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Éjecter</source>
        <translation>Eject</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Abandonner</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Réessayer</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorer</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>&amp;Récupérer</source>
        <translation>&amp;Recover</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Aucune imprimante n&apos;est disponible.
Installez une imprimante, ou nommez un fichier .pdf ou .png dans SELVARUNE_PRINT_TO.</source>
        <translation>No printer is available.
Install a printer, or name a .pdf or .png file in SELVARUNE_PRINT_TO.</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu commencer sur l&apos;imprimante %1</source>
        <translation>Printing could not start on the printer %1</translation>
    </message>
    <message>
        <source>L&apos;imprimante a refusé la page</source>
        <translation>The printer refused the page</translation>
    </message>
</context>
<context>
    <name>RunSettingsDialog</name>
    <message>
        <source>Paramétrage d&apos;exécution de l&apos;arborescence</source>
        <translation>Run settings of the arbo</translation>
    </message>
    <message>
        <source>16 couleurs</source>
        <translation>16 colours</translation>
    </message>
    <message>
        <source>Erreur si moins de 16 couleurs</source>
        <translation>Error with fewer than 16 colours</translation>
    </message>
    <message>
        <source>256 couleurs</source>
        <translation>256 colours</translation>
    </message>
    <message>
        <source>Erreur si moins de 256 couleurs</source>
        <translation>Error with fewer than 256 colours</translation>
    </message>
    <message>
        <source>65535 couls</source>
        <translation>65535 cols</translation>
    </message>
    <message>
        <source>Erreur si windows est configuré en moins de 65000 couleurs</source>
        <translation>Error when Windows is set to fewer than 65000 colours</translation>
    </message>
    <message>
        <source>True Color</source>
        <translation>True Color</translation>
    </message>
    <message>
        <source>Erreur si pas True Color</source>
        <translation>Error without True Color</translation>
    </message>
    <message>
        <source>Largeur :</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Hauteur</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Plein écran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Pourtour noir</source>
        <translation>Black surround</translation>
    </message>
    <message>
        <source>Titre :</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Texte affiché lors d&apos;un appui sur Alt+Tab</source>
        <translation>Text shown when Alt+Tab is pressed</translation>
    </message>
    <message>
        <source>Applique les changements</source>
        <translation>Applies the changes</translation>
    </message>
    <message>
        <source>Quitte sans appliquer les modifications</source>
        <translation>Closes without applying the changes</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Accessible</source>
        <translation>Accessible</translation>
    </message>
    <message>
        <source>Au lancement, Tab, les flèches et Entrée atteignent les zones actives</source>
        <translation>When run, Tab, the arrows and Enter reach the active zones</translation>
    </message>
    <message>
        <source>Voix</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Au lancement, le lecteur dit la description des scènes, les textes et le nom de la zone choisie</source>
        <translation>When run, the player says the scenes&apos; descriptions, the texts and the chosen zone&apos;s name</translation>
    </message>
</context>
<context>
    <name>SceneGraphWindow</name>
    <message>
        <source>Graphe des scènes</source>
        <translation>Scene graph</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>Ajuster</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Cliquez une scène pour la sélectionner ; Ctrl et la molette zooment</source>
        <translation>Click a scene to select it; Ctrl and the wheel zoom</translation>
    </message>
    <message>
        <source>Le graphe des scènes n&apos;a pas pu être dessiné</source>
        <translation>The scene graph could not be drawn</translation>
    </message>
</context>
<context>
    <name>Windows1252</name>
    <message>
        <source>Caractère absent de windows-1252, refusé : %1
Les arbos ne s&apos;écrivent qu&apos;avec les lettres et signes d&apos;Europe de l&apos;Ouest.</source>
        <translation>A character windows-1252 lacks, refused: %1
Arbos are written only with the letters and signs of Western Europe.</translation>
    </message>
    <message>
        <source>Caractères absents de windows-1252, refusés : %1
Les arbos ne s&apos;écrivent qu&apos;avec les lettres et signes d&apos;Europe de l&apos;Ouest.</source>
        <translation>Characters windows-1252 lacks, refused: %1
Arbos are written only with the letters and signs of Western Europe.</translation>
    </message>
</context>
<context>
    <name>ZonePicker</name>
    <message>
        <source>Choix d&apos;une zone ou d&apos;une position</source>
        <translation>Choose a zone or a position</translation>
    </message>
    <message>
        <source>&amp;Retour</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Fond</source>
        <translation>Back&amp;ground</translation>
    </message>
    <message>
        <source>&amp;Bouton</source>
        <translation>&amp;Button</translation>
    </message>
    <message>
        <source>M1(%1, %2) M2(%3, %4) (L=%5, H=%6)</source>
        <translation>M1(%1, %2) M2(%3, %4) (W=%5, H=%6)</translation>
    </message>
    <message>
        <source>Windows Bitmap|*.BMP</source>
        <translation>Windows Bitmap|*.BMP</translation>
    </message>
    <message>
        <source>Cliquez sur Ok pour choisir
le dessin du bouton levé</source>
        <translation>Click OK to choose
the picture of the raised button</translation>
    </message>
    <message>
        <source>Cliquez sur Ok pour choisir
le dessin du bouton enfoncé</source>
        <translation>Click OK to choose
the picture of the pressed button</translation>
    </message>
</context>
</TS>
