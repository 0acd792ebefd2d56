<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>StringTable</name>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Quillon Orvia - Error</source>
        <translation>Quillon Orvia - Erreur</translation>
    </message>
    <message>
        <source>Please insert the disc or removable medium labeled %1.</source>
        <translation>Veuillez insérer le disque ou le support amovible nommé %1.</translation>
    </message>
    <message>
        <source>Please insert the Orvia disc or removable medium.</source>
        <translation>Veuillez insérer le disque ou le support amovible d'Orvia.</translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.
It is recommended that you re-install Orvia.</source>
        <translation>La page d'aide %1 est introuvable.
Il est recommandé de réinstaller Orvia.</translation>
    </message>
    <message>
        <source>Orvia could not open the help page %1 in a browser.
You can open the help pages yourself from the folder %2.</source>
        <translation>Orvia n'a pas pu ouvrir la page d'aide %1 dans un navigateur.
Vous pouvez ouvrir les pages d'aide vous-même depuis le dossier %2.</translation>
    </message>
    <message>
        <source>About Orvia</source>
        <translation>À propos d'Orvia</translation>
    </message>
    <message>
        <source>Made with Coin, SoQt and Qt</source>
        <translation>Réalisé avec Coin, SoQt et Qt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Failed to renew the picture %1 of the embedded scene.
%2</source>
        <translation>Impossible de renouveler l'image %1 de la scène incorporée.
%2</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Insérer un texte</translation>
    </message>
    <message>
        <source>Insert Floor</source>
        <translation>Insérer un sol</translation>
    </message>
    <message>
        <source>Insert Cone</source>
        <translation>Insérer un cône</translation>
    </message>
    <message>
        <source>Insert Cube</source>
        <translation>Insérer un cube</translation>
    </message>
    <message>
        <source>Insert Sphere</source>
        <translation>Insérer une sphère</translation>
    </message>
    <message>
        <source>Insert Cylinder</source>
        <translation>Insérer un cylindre</translation>
    </message>
    <message>
        <source>Insert Torus</source>
        <translation>Insérer un tore</translation>
    </message>
    <message>
        <source>Insert Star</source>
        <translation>Insérer une étoile</translation>
    </message>
    <message>
        <source>Insert Dodecahedron</source>
        <translation>Insérer un dodécaèdre</translation>
    </message>
    <message>
        <source>Remove Text</source>
        <translation>Supprimer le texte</translation>
    </message>
    <message>
        <source>Remove Floor</source>
        <translation>Supprimer le sol</translation>
    </message>
    <message>
        <source>Remove Cone</source>
        <translation>Supprimer le cône</translation>
    </message>
    <message>
        <source>Remove Cube</source>
        <translation>Supprimer le cube</translation>
    </message>
    <message>
        <source>Remove Sphere</source>
        <translation>Supprimer la sphère</translation>
    </message>
    <message>
        <source>Remove Cylinder</source>
        <translation>Supprimer le cylindre</translation>
    </message>
    <message>
        <source>Remove Torus</source>
        <translation>Supprimer le tore</translation>
    </message>
    <message>
        <source>Remove Star</source>
        <translation>Supprimer l'étoile</translation>
    </message>
    <message>
        <source>Remove Dodecahedron</source>
        <translation>Supprimer le dodécaèdre</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Insert VRML Model</source>
        <translation>Insérer un modèle VRML</translation>
    </message>
    <message>
        <source>Remove VRML Model</source>
        <translation>Supprimer le modèle VRML</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Scene Move</source>
        <translation>Déplacer la scène</translation>
    </message>
    <message>
        <source>Camera Distance</source>
        <translation>Distance de la caméra</translation>
    </message>
    <message>
        <source>Spotlight Change</source>
        <translation>Modifier le projecteur</translation>
    </message>
    <message>
        <source>Add Material</source>
        <translation>Ajouter une matière</translation>
    </message>
    <message>
        <source>Add Light Scheme</source>
        <translation>Ajouter un éclairage</translation>
    </message>
    <message>
        <source>Add Background Image</source>
        <translation>Ajouter une image de fond</translation>
    </message>
    <message>
        <source>Insert Pyramid</source>
        <translation>Insérer une pyramide</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>Qualité de rendu</translation>
    </message>
    <message>
        <source>Distance Move</source>
        <translation>Déplacer en profondeur</translation>
    </message>
    <message>
        <source>Extrude</source>
        <translation>Extruder</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Center Justify</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Telephoto Lens</source>
        <translation>Téléobjectif</translation>
    </message>
    <message>
        <source>Normal Lens</source>
        <translation>Objectif normal</translation>
    </message>
    <message>
        <source>Wide Angle Lens</source>
        <translation>Grand angle</translation>
    </message>
    <message>
        <source>Fisheye Lens</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>Floodlight Off</source>
        <translation>Éclairage d'ambiance éteint</translation>
    </message>
    <message>
        <source>Dim Floodlight</source>
        <translation>Éclairage d'ambiance tamisé</translation>
    </message>
    <message>
        <source>Normal Floodlight</source>
        <translation>Éclairage d'ambiance normal</translation>
    </message>
    <message>
        <source>Bright Floodlight</source>
        <translation>Éclairage d'ambiance vif</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>Changement de couleur</translation>
    </message>
    <message>
        <source>Bevel Depth</source>
        <translation>Profondeur du biseau</translation>
    </message>
    <message>
        <source>Bevel Type</source>
        <translation>Type de biseau</translation>
    </message>
    <message>
        <source>Texture Frequency</source>
        <translation>Fréquence de la texture</translation>
    </message>
    <message>
        <source>Import Texture</source>
        <translation>Importer une texture</translation>
    </message>
    <message>
        <source>Texture On</source>
        <translation>Texture activée</translation>
    </message>
    <message>
        <source>Insert Hemisphere</source>
        <translation>Insérer une hémisphère</translation>
    </message>
    <message>
        <source>Remove Hemisphere</source>
        <translation>Supprimer l'hémisphère</translation>
    </message>
    <message>
        <source>Failed to open document %1.
%2</source>
        <translation>Impossible d'ouvrir le document %1.
%2</translation>
    </message>
    <message>
        <source>Failed to save document %1. The file on disk was left as it was.
%2</source>
        <translation>Impossible d'enregistrer le document %1. Le fichier sur le disque n'a pas été modifié.
%2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file is not an Orvia scene.</source>
        <translation>Le fichier n'est pas une scène Orvia.</translation>
    </message>
    <message>
        <source>The file is damaged: %1</source>
        <translation>Le fichier est endommagé : %1</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>Le fichier ne peut pas être écrit : %1.</translation>
    </message>
    <message>
        <source>The scene holds objects embedded from other programs, which cannot be read.</source>
        <translation>La scène contient des objets incorporés depuis d'autres programmes, qui ne peuvent pas être lus.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of Orvia.</source>
        <translation>Le fichier a été écrit par une version plus récente d'Orvia.</translation>
    </message>
    <message>
        <source>Some pictures in the scene are damaged and were left out.</source>
        <translation>Certaines images de la scène sont endommagées et ont été omises.</translation>
    </message>
    <message>
        <source>Hint
Using higher resolution and anti-aliasing settings will improve quality but will be slower and will require more memory.&#xd;Check &quot;Set as default&quot; to apply changed value(s) in future sessions - otherwise they apply only in current session.</source>
        <translation>Conseil
Une résolution et un anticrénelage plus élevés améliorent la qualité, mais sont plus lents et demandent plus de mémoire.&#xd;Cochez &quot;Définir par défaut&quot; pour appliquer les valeurs modifiées aux sessions futures - sinon elles ne valent que pour la session en cours.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Exporter le fichier</translation>
    </message>
    <message>
        <source>Cannot Export File</source>
        <translation>Impossible d'exporter le fichier</translation>
    </message>
    <message>
        <source>File Exported Correctly</source>
        <translation>Fichier exporté avec succès</translation>
    </message>
    <message>
        <source>GIF - Compuserve|*.gif|</source>
        <translation>GIF - Compuserve|*.gif|</translation>
    </message>
    <message>
        <source>JPG - JPEG - JFIF Compliant|*.jpg|</source>
        <translation>JPG - JPEG - conforme JFIF|*.jpg|</translation>
    </message>
    <message>
        <source>PCX - ZSoft Paintbrush|*.pcx|</source>
        <translation>PCX - ZSoft Paintbrush|*.pcx|</translation>
    </message>
    <message>
        <source>TGA - Truvision Targa|*.tga|</source>
        <translation>TGA - Truvision Targa|*.tga|</translation>
    </message>
    <message>
        <source>TIF - Tagged Image File Format|*.tif|</source>
        <translation>TIF - Tagged Image File Format|*.tif|</translation>
    </message>
    <message>
        <source>WMF - Windows Metafile|*.wmf|</source>
        <translation>WMF - Métafichier Windows|*.wmf|</translation>
    </message>
    <message>
        <source>BMP - OS/2 or Windows Bitmap|*.bmp|</source>
        <translation>BMP - Bitmap OS/2 ou Windows|*.bmp|</translation>
    </message>
    <message>
        <source>PNG - Portable Network Graphics|*.png|</source>
        <translation>PNG - Portable Network Graphics|*.png|</translation>
    </message>
    <message>
        <source>Export Model</source>
        <translation>Exporter le modèle</translation>
    </message>
    <message>
        <source>Please enter a height from 1 to 10000 millimetres.</source>
        <translation>Veuillez saisir une hauteur de 1 à 10000 millimètres.</translation>
    </message>
    <message>
        <source>These parts of the scene have no counterpart in a model file and were left out:</source>
        <translation>Ces parties de la scène n'ont pas d'équivalent dans un fichier de modèle et ont été omises :</translation>
    </message>
    <message>
        <source>These objects are not closed solids; a printer may not take them:</source>
        <translation>Ces objets ne sont pas des solides fermés ; une imprimante risque de les refuser :</translation>
    </message>
    <message>
        <source>Exporting the model...</source>
        <translation>Exportation du modèle...</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Exporter une animation</translation>
    </message>
    <message>
        <source>Please enter a length above 0 and up to 60 seconds.</source>
        <translation>Veuillez saisir une durée supérieure à 0 et d'au plus 60 secondes.</translation>
    </message>
    <message>
        <source>Please enter from 1 to 50 frames a second, and no more than 1000 frames in all.</source>
        <translation>Veuillez saisir de 1 à 50 images par seconde, et pas plus de 1000 images en tout.</translation>
    </message>
    <message>
        <source>Please enter a size from 1 to 3000 pixels.</source>
        <translation>Veuillez saisir une taille de 1 à 3000 pixels.</translation>
    </message>
    <message>
        <source>Please enter from 1 to 16 passes.</source>
        <translation>Veuillez saisir de 1 à 16 passes.</translation>
    </message>
    <message>
        <source>Rendering frame %1 of %2...</source>
        <translation>Rendu de l'image %1 sur %2...</translation>
    </message>
    <message>
        <source>Orvia</source>
        <translation>Orvia</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>&amp;Annuler %1	Ctrl+Z</translation>
    </message>
    <message>
        <source>R&amp;edo %1	Ctrl+E</source>
        <translation>&amp;Rétablir %1	Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>R&amp;edo	Ctrl+E</source>
        <translation>&amp;Rétablir	Ctrl+E</translation>
    </message>
    <message>
        <source>Show or hide the %s tab</source>
        <translation>Afficher ou masquer l'onglet %s</translation>
    </message>
    <message>
        <source>Display/Hide the various tabs.</source>
        <translation>Afficher/Masquer les onglets.</translation>
    </message>
    <message>
        <source>Display/Hide the various toolbars.</source>
        <translation>Afficher/Masquer les barres d'outils.</translation>
    </message>
    <message>
        <source>Quillon Orvia

Orvia
Orvia Files (*.orv)
.orv
QuillonOrvia
Quillon Orvia</source>
        <translation>Quillon Orvia

Orvia
Fichiers Orvia (*.orv)
.orv
QuillonOrvia
Quillon Orvia</translation>
    </message>
    <message>
        <source>Progress bar
</source>
        <translation>Barre de progression
</translation>
    </message>
    <message>
        <source>Update %1?</source>
        <translation>Mettre à jour %1 ?</translation>
    </message>
    <message>
        <source>%d%% Complete</source>
        <translation>%d%% terminé</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>(No tabs)</source>
        <translation>(Aucun onglet)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Create a new scene
New</source>
        <translation>Créer une nouvelle scène
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing scene
Open</source>
        <translation>Ouvrir une scène existante
Ouvrir</translation>
    </message>
    <message>
        <source>Save the current scene
Save</source>
        <translation>Enregistrer la scène en cours
Enregistrer</translation>
    </message>
    <message>
        <source>Save the current scene under a new name
Save As</source>
        <translation>Enregistrer la scène en cours sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Print the current scene
Print</source>
        <translation>Imprimer la scène en cours
Imprimer</translation>
    </message>
    <message>
        <source>Show the printed page on the screen
Print Preview</source>
        <translation>Afficher la page imprimée à l'écran
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Update the picture in the container document
Update</source>
        <translation>Mettre à jour l'image dans le document conteneur
Mettre à jour</translation>
    </message>
    <message>
        <source>Save a copy of the scene under a new name
Save Copy As</source>
        <translation>Enregistrer une copie de la scène sous un nouveau nom
Enregistrer une copie sous</translation>
    </message>
    <message>
        <source>Open this scene</source>
        <translation>Ouvrir cette scène</translation>
    </message>
    <message>
        <source>Quit Orvia; asks whether to save changes
Exit</source>
        <translation>Quitter Orvia ; propose d'enregistrer les modifications
Quitter</translation>
    </message>
    <message>
        <source>Export the current document to a graphic format
Export</source>
        <translation>Exporter le document en cours dans un format graphique
Exporter</translation>
    </message>
    <message>
        <source>Export the scene as a 3D model for the web, other 3D programs or printing
Export Model</source>
        <translation>Exporter la scène comme modèle 3D pour le web, d'autres programmes 3D ou l'impression
Exporter un modèle</translation>
    </message>
    <message>
        <source>Export the scene as a moving title: an animated GIF or WebP, an MP4 video or PNG frames
Export Animation</source>
        <translation>Exporter la scène comme titre animé : GIF ou WebP animé, vidéo MP4 ou images PNG
Exporter une animation</translation>
    </message>
    <message>
        <source>Change the proportions of the current scene
Scene setup</source>
        <translation>Modifier les proportions de la scène en cours
Configuration de la scène</translation>
    </message>
    <message>
        <source>Create a wizard
</source>
        <translation>Créer un assistant
</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Annuler la dernière modification
Annuler</translation>
    </message>
    <message>
        <source>Redo the last change that was undone
Redo</source>
        <translation>Rétablir la dernière modification annulée
Rétablir</translation>
    </message>
    <message>
        <source>Cut the selected object to the Clipboard
Cut</source>
        <translation>Couper l'objet sélectionné dans le Presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Copy the selected object to the Clipboard
Copy</source>
        <translation>Copier l'objet sélectionné dans le Presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Paste the object on the Clipboard into the scene
Paste</source>
        <translation>Coller l'objet du Presse-papiers dans la scène
Coller</translation>
    </message>
    <message>
        <source>Check to run the Startup Wizard when creating new scenes
Startup Wizard</source>
        <translation>Cochez pour lancer l'Assistant de démarrage à la création de nouvelles scènes
Assistant de démarrage</translation>
    </message>
    <message>
        <source>Edit with a fast wireframe drawing of the scene
Wireframe Editing</source>
        <translation>Modifier avec un affichage rapide en fil de fer de la scène
Édition en fil de fer</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toolbar</source>
        <translation>Afficher ou masquer la barre d'outils
Barre d'outils</translation>
    </message>
    <message>
        <source>Show or hide the hint line
Hint Line</source>
        <translation>Afficher ou masquer la ligne d'aide
Ligne d'aide</translation>
    </message>
    <message>
        <source>Draw the selected object as a filled solid
Filled</source>
        <translation>Dessiner l'objet sélectionné comme un solide plein
Plein</translation>
    </message>
    <message>
        <source>Draw the selected object as a wireframe
Wireframe</source>
        <translation>Dessiner l'objet sélectionné en fil de fer
Fil de fer</translation>
    </message>
    <message>
        <source>Draw the selected object as points
Points</source>
        <translation>Dessiner l'objet sélectionné en points
Points</translation>
    </message>
    <message>
        <source>Change output quality settings and defaults
Render quality</source>
        <translation>Modifier les réglages et valeurs par défaut de la qualité de sortie
Qualité de rendu</translation>
    </message>
    <message>
        <source>Show the contents of the help
Help Contents</source>
        <translation>Afficher le sommaire de l'aide
Sommaire de l'aide</translation>
    </message>
    <message>
        <source>Show the help
Help</source>
        <translation>Afficher l'aide
Aide</translation>
    </message>
    <message>
        <source>Take a guided walk through Orvia
Walkthrough</source>
        <translation>Faire une visite guidée d'Orvia
Visite guidée</translation>
    </message>
    <message>
        <source>Show the program's version and copyright
About</source>
        <translation>Afficher la version et le copyright du programme
À propos</translation>
    </message>
    <message>
        <source>Move to the next pane
Next Pane</source>
        <translation>Passer au volet suivant
Volet suivant</translation>
    </message>
    <message>
        <source>Move to the previous pane
Previous Pane</source>
        <translation>Passer au volet précédent
Volet précédent</translation>
    </message>
    <message>
        <source>Temporarily display the current scene at full quality (anti-aliased render)
Render Preview</source>
        <translation>Afficher temporairement la scène en cours en pleine qualité (rendu anticrénelé)
Aperçu du rendu</translation>
    </message>
    <message>
        <source>Set the scene window's aspect ratio to match that of the main window frame
Scale to Frame</source>
        <translation>Adapter les proportions de la fenêtre de scène à celles de la fenêtre principale
Adapter au cadre</translation>
    </message>
    <message>
        <source> None</source>
        <translation> Aucun</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected item?</source>
        <translation>Voulez-vous vraiment supprimer l'élément sélectionné ?</translation>
    </message>
    <message>
        <source>Unable to delete the item.</source>
        <translation>Impossible de supprimer l'élément.</translation>
    </message>
    <message>
        <source>Unable to rename the item.</source>
        <translation>Impossible de renommer l'élément.</translation>
    </message>
    <message>
        <source>Drag and drop into the scene window
</source>
        <translation>Glisser-déposer dans la fenêtre de scène
</translation>
    </message>
    <message>
        <source>Click to display Lights gallery
Lights</source>
        <translation>Cliquez pour afficher la bibliothèque des éclairages
Éclairages</translation>
    </message>
    <message>
        <source>Click to display Materials gallery
Materials</source>
        <translation>Cliquez pour afficher la bibliothèque des matières
Matières</translation>
    </message>
    <message>
        <source>Click to display Backgrounds gallery
Backgrounds</source>
        <translation>Cliquez pour afficher la bibliothèque des fonds
Fonds</translation>
    </message>
    <message>
        <source>Click to display Objects gallery
Objects</source>
        <translation>Cliquez pour afficher la bibliothèque des objets
Objets</translation>
    </message>
    <message>
        <source>Click to display Clipart gallery
3D Clipart</source>
        <translation>Cliquez pour afficher la bibliothèque de cliparts
Cliparts 3D</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Ajouter un fond</translation>
    </message>
    <message>
        <source>Add VRML Object</source>
        <translation>Ajouter un objet VRML</translation>
    </message>
    <message>
        <source>Add Object</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>Delete Material</source>
        <translation>Supprimer la matière</translation>
    </message>
    <message>
        <source>Delete Background</source>
        <translation>Supprimer le fond</translation>
    </message>
    <message>
        <source>Delete Light Scheme</source>
        <translation>Supprimer l'éclairage</translation>
    </message>
    <message>
        <source>Delete VRML Object</source>
        <translation>Supprimer l'objet VRML</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>Supprimer l'objet</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>Renommer la matière</translation>
    </message>
    <message>
        <source>Rename Background</source>
        <translation>Renommer le fond</translation>
    </message>
    <message>
        <source>Rename Light Scheme</source>
        <translation>Renommer l'éclairage</translation>
    </message>
    <message>
        <source>Rename VRML Object</source>
        <translation>Renommer l'objet VRML</translation>
    </message>
    <message>
        <source>Rename Object</source>
        <translation>Renommer l'objet</translation>
    </message>
    <message>
        <source>Type a name for the selected object's material.</source>
        <translation>Saisissez un nom pour la matière de l'objet sélectionné.</translation>
    </message>
    <message>
        <source>Type a name for the background.</source>
        <translation>Saisissez un nom pour le fond.</translation>
    </message>
    <message>
        <source>Type a name for the current light scheme.</source>
        <translation>Saisissez un nom pour l'éclairage en cours.</translation>
    </message>
    <message>
        <source>Type a name for the VRML object.</source>
        <translation>Saisissez un nom pour l'objet VRML.</translation>
    </message>
    <message>
        <source>Type a name for the object.</source>
        <translation>Saisissez un nom pour l'objet.</translation>
    </message>
    <message>
        <source>Type a new name for the material.</source>
        <translation>Saisissez un nouveau nom pour la matière.</translation>
    </message>
    <message>
        <source>Type a new name for the background.</source>
        <translation>Saisissez un nouveau nom pour le fond.</translation>
    </message>
    <message>
        <source>Type a new name for the light scheme.</source>
        <translation>Saisissez un nouveau nom pour l'éclairage.</translation>
    </message>
    <message>
        <source>Type a new name for the VRML object.</source>
        <translation>Saisissez un nouveau nom pour l'objet VRML.</translation>
    </message>
    <message>
        <source>Type a new name for the object.</source>
        <translation>Saisissez un nouveau nom pour l'objet.</translation>
    </message>
    <message>
        <source>Add the selected object's material to the library
Add Material</source>
        <translation>Ajouter la matière de l'objet sélectionné à la bibliothèque
Ajouter une matière</translation>
    </message>
    <message>
        <source>Add a picture file to the library as a background
Add Background</source>
        <translation>Ajouter un fichier image à la bibliothèque comme fond
Ajouter un fond</translation>
    </message>
    <message>
        <source>Add the current light scheme to the library
Add Light Scheme</source>
        <translation>Ajouter l'éclairage en cours à la bibliothèque
Ajouter un éclairage</translation>
    </message>
    <message>
        <source>Add a new VRML object to the library
Add VRML Object</source>
        <translation>Ajouter un nouvel objet VRML à la bibliothèque
Ajouter un objet VRML</translation>
    </message>
    <message>
        <source>Objects cannot be added to the library
Add</source>
        <translation>Les objets ne peuvent pas être ajoutés à la bibliothèque
Ajouter</translation>
    </message>
    <message>
        <source>Delete the selected material from the library
Delete Material</source>
        <translation>Supprimer la matière sélectionnée de la bibliothèque
Supprimer la matière</translation>
    </message>
    <message>
        <source>Delete the selected background from the library
Delete Background</source>
        <translation>Supprimer le fond sélectionné de la bibliothèque
Supprimer le fond</translation>
    </message>
    <message>
        <source>Delete the selected light scheme from the library
Delete Light Scheme</source>
        <translation>Supprimer l'éclairage sélectionné de la bibliothèque
Supprimer l'éclairage</translation>
    </message>
    <message>
        <source>Delete the selected VRML object
Delete VRML Object</source>
        <translation>Supprimer l'objet VRML sélectionné
Supprimer l'objet VRML</translation>
    </message>
    <message>
        <source>Objects cannot be deleted from the library
Delete</source>
        <translation>Les objets ne peuvent pas être supprimés de la bibliothèque
Supprimer</translation>
    </message>
    <message>
        <source>Rename the selected material
Rename Material</source>
        <translation>Renommer la matière sélectionnée
Renommer la matière</translation>
    </message>
    <message>
        <source>Rename the selected background
Rename Background</source>
        <translation>Renommer le fond sélectionné
Renommer le fond</translation>
    </message>
    <message>
        <source>Rename the selected light scheme
Rename Light Scheme</source>
        <translation>Renommer l'éclairage sélectionné
Renommer l'éclairage</translation>
    </message>
    <message>
        <source>Rename the selected VRML object
Rename VRML Object</source>
        <translation>Renommer l'objet VRML sélectionné
Renommer l'objet VRML</translation>
    </message>
    <message>
        <source>Objects cannot be renamed
Rename</source>
        <translation>Les objets ne peuvent pas être renommés
Renommer</translation>
    </message>
    <message>
        <source>Unable to find the background file&#xd;%1.</source>
        <translation>Impossible de trouver le fichier de fond&#xd;%1.</translation>
    </message>
    <message>
        <source>Unable to find the texture file&#xd;%1.</source>
        <translation>Impossible de trouver le fichier de texture&#xd;%1.</translation>
    </message>
    <message>
        <source>Unable to find the VRML file&#xd;%1.</source>
        <translation>Impossible de trouver le fichier VRML&#xd;%1.</translation>
    </message>
    <message>
        <source>Unable to use the VRML file&#xd;%1</source>
        <translation>Impossible d'utiliser le fichier VRML&#xd;%1</translation>
    </message>
    <message>
        <source>%1 damaged library items were left out.</source>
        <translation>%1 éléments endommagés de la bibliothèque ont été omis.</translation>
    </message>
    <message>
        <source>Click to import a new texture bitmap from a file
</source>
        <translation>Cliquez pour importer une nouvelle texture depuis un fichier
</translation>
    </message>
    <message>
        <source>Shows selected object's texture, Check On box to use
Current Texture</source>
        <translation>Montre la texture de l'objet sélectionné ; cochez Activée pour l'utiliser
Texture en cours</translation>
    </message>
    <message>
        <source>Drag slider to to adjust shininess of selected object's material
</source>
        <translation>Faites glisser le curseur pour régler la brillance de la matière de l'objet sélectionné
</translation>
    </message>
    <message>
        <source>Drag slider to adjust transparency of selected object's material
</source>
        <translation>Faites glisser le curseur pour régler la transparence de la matière de l'objet sélectionné
</translation>
    </message>
    <message>
        <source>Drag slider to adjust the strength of the selected spotlight
</source>
        <translation>Faites glisser le curseur pour régler la puissance du projecteur sélectionné
</translation>
    </message>
    <message>
        <source>Drag slider to adjust the color
</source>
        <translation>Faites glisser le curseur pour régler la couleur
</translation>
    </message>
    <message>
        <source>Drag slider to adjust the strength of the selected spotlight.
</source>
        <translation>Faites glisser le curseur pour régler la puissance du projecteur sélectionné.
</translation>
    </message>
    <message>
        <source>Click to add or delete colors or to update the selected color.
</source>
        <translation>Cliquez pour ajouter ou supprimer des couleurs ou pour mettre à jour la couleur sélectionnée.
</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Floodlight</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>Camera Lens</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Edit selected palette color
</source>
        <translation>Modifier la couleur sélectionnée de la palette
</translation>
    </message>
    <message>
        <source>Click to view scene using Fisheye camera lens
Fisheye Lens</source>
        <translation>Cliquez pour voir la scène avec l'objectif fisheye
Fisheye</translation>
    </message>
    <message>
        <source>Click to view scene using Wide Angle camera lens
Wide Angle Lens</source>
        <translation>Cliquez pour voir la scène avec l'objectif grand angle
Grand angle</translation>
    </message>
    <message>
        <source>Click to view scene using Normal camera lens
Normal Lens</source>
        <translation>Cliquez pour voir la scène avec l'objectif normal
Objectif normal</translation>
    </message>
    <message>
        <source>Click to view scene using Telephoto camera lens
Telephoto Lens</source>
        <translation>Cliquez pour voir la scène avec le téléobjectif
Téléobjectif</translation>
    </message>
    <message>
        <source>Click to use Bright overall scene lighting
Bright</source>
        <translation>Cliquez pour un éclairage d'ambiance vif
Vif</translation>
    </message>
    <message>
        <source>Click to use Normal overall scene lighting
Normal</source>
        <translation>Cliquez pour un éclairage d'ambiance normal
Normal</translation>
    </message>
    <message>
        <source>Click to use Dim overall scene lighting
Dim</source>
        <translation>Cliquez pour un éclairage d'ambiance tamisé
Tamisé</translation>
    </message>
    <message>
        <source>Click to switch floodlight off
Off</source>
        <translation>Cliquez pour éteindre l'éclairage d'ambiance
Éteint</translation>
    </message>
    <message>
        <source>Texture Frequency Spin
Texture Frequency Spin</source>
        <translation>Compteur de fréquence de la texture
Compteur de fréquence de la texture</translation>
    </message>
    <message>
        <source>Texture Frequency Edit
Texture Frequency Edit</source>
        <translation>Champ de fréquence de la texture
Champ de fréquence de la texture</translation>
    </message>
    <message>
        <source>Adjust how frequently the texture wraps around the selected object
</source>
        <translation>Réglez la fréquence à laquelle la texture s'enroule autour de l'objet sélectionné
</translation>
    </message>
    <message>
        <source>Check to use the displayed texture; Uncheck to remove
Texture On/Off</source>
        <translation>Cochez pour utiliser la texture affichée ; décochez pour la retirer
Texture activée/désactivée</translation>
    </message>
    <message>
        <source>The current color is not stored in the palette. Do you wish to add it now.</source>
        <translation>La couleur en cours n'est pas enregistrée dans la palette. Voulez-vous l'ajouter maintenant ?</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Spotlight Intensity</source>
        <translation>Intensité du projecteur</translation>
    </message>
    <message>
        <source>Edit Colors</source>
        <translation>Modifier les couleurs</translation>
    </message>
    <message>
        <source>Click to use the color shown - [R%d G%d B%d]
</source>
        <translation>Cliquez pour utiliser la couleur affichée - [R%d V%d B%d]
</translation>
    </message>
    <message>
        <source>All pictures|*.bmp *.gif *.jpg *.jpeg *.pcx *.tga *.tif *.tiff *.wmf *.png|</source>
        <translation>Toutes les images|*.bmp *.gif *.jpg *.jpeg *.pcx *.tga *.tif *.tiff *.wmf *.png|</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Couleur en cours</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Biseau</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matière</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>The Texture %s is too large.&#xd;The maximum texture size is %dx%d.</source>
        <translation>La texture %s est trop grande.&#xd;La taille maximale d'une texture est %dx%d.</translation>
    </message>
    <message>
        <source>Unable to load the Texture file
%1</source>
        <translation>Impossible de charger le fichier de texture
%1</translation>
    </message>
    <message>
        <source>The model %1 cannot be opened: it is missing or is not a regular file.</source>
        <translation>Le modèle %1 ne peut pas être ouvert : il est absent ou n'est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The model %1 names %2, which is not a regular file.</source>
        <translation>Le modèle %1 désigne %2, qui n'est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The model %1 includes itself.</source>
        <translation>Le modèle %1 s'inclut lui-même.</translation>
    </message>
    <message>
        <source>The model %1 includes %2, which includes itself.</source>
        <translation>Le modèle %1 inclut %2, qui s'inclut lui-même.</translation>
    </message>
    <message>
        <source>The model %1 nests deeper than %2 levels.</source>
        <translation>Le modèle %1 s'imbrique sur plus de %2 niveaux.</translation>
    </message>
    <message>
        <source>The model %1 includes more than %2 files.</source>
        <translation>Le modèle %1 inclut plus de %2 fichiers.</translation>
    </message>
    <message>
        <source>The model %1 is a binary Inventor file; only text models are read.</source>
        <translation>Le modèle %1 est un fichier Inventor binaire ; seuls les modèles texte sont lus.</translation>
    </message>
    <message>
        <source>The model %1 cannot be read: %2 does not begin with a scene file's header line.</source>
        <translation>Le modèle %1 ne peut pas être lu : %2 ne commence pas par la ligne d'en-tête d'un fichier de scène.</translation>
    </message>
    <message>
        <source>The model %1 holds a name or a string longer than %2 bytes.</source>
        <translation>Le modèle %1 contient un nom ou une chaîne de plus de %2 octets.</translation>
    </message>
    <message>
        <source>A text longer than %1 characters was cut to its first %1.</source>
        <translation>Un texte de plus de %1 caractères a été réduit à ses %1 premiers.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Click to accept text box changes
Accept</source>
        <translation>Cliquez pour valider les modifications de la zone de texte
Valider</translation>
    </message>
    <message>
        <source>Click to cancel text box changes
Cancel</source>
        <translation>Cliquez pour annuler les modifications de la zone de texte
Annuler</translation>
    </message>
    <message>
        <source>Enter text, click Accept to create new text object or update selected object
</source>
        <translation>Saisissez le texte, puis cliquez sur Valider pour créer un nouvel objet texte ou mettre à jour l'objet sélectionné
</translation>
    </message>
    <message>
        <source>Select a new font for text object
</source>
        <translation>Choisir une nouvelle police pour l'objet texte
</translation>
    </message>
    <message>
        <source>Click to left-align multiple lines of text
Left justify</source>
        <translation>Cliquez pour aligner à gauche un texte de plusieurs lignes
Aligner à gauche</translation>
    </message>
    <message>
        <source>Click to center-align multiple lines of text
Center justify</source>
        <translation>Cliquez pour centrer un texte de plusieurs lignes
Centrer</translation>
    </message>
    <message>
        <source>Click to right-align multiple lines of text
Right justify</source>
        <translation>Cliquez pour aligner à droite un texte de plusieurs lignes
Aligner à droite</translation>
    </message>
    <message>
        <source>Click to use bold form of current font
Bold</source>
        <translation>Cliquez pour utiliser le style gras de la police en cours
Gras</translation>
    </message>
    <message>
        <source>Click to use italic form of current font
Italic</source>
        <translation>Cliquez pour utiliser le style italique de la police en cours
Italique</translation>
    </message>
    <message>
        <source>Drag slider to adjust amount of bevel for selected text object
</source>
        <translation>Faites glisser le curseur pour régler le biseau de l'objet texte sélectionné
</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to None
None</source>
        <translation>Cliquez pour donner à l'objet texte sélectionné le biseau Aucun
Aucun</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to 30° Bevel
30° Bevel</source>
        <translation>Cliquez pour donner à l'objet texte sélectionné le biseau à 30°
Biseau à 30°</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to 45° Bevel
45° Bevel</source>
        <translation>Cliquez pour donner à l'objet texte sélectionné le biseau à 45°
Biseau à 45°</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to 60° Bevel
60° Bevel</source>
        <translation>Cliquez pour donner à l'objet texte sélectionné le biseau à 60°
Biseau à 60°</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to Angled
Angled Bevel</source>
        <translation>Cliquez pour donner à l'objet texte sélectionné le biseau oblique
Biseau oblique</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to Square Bevel 1
Square Bevel 1</source>
        <translation>Cliquez pour donner à l'objet texte sélectionné le biseau carré 1
Biseau carré 1</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to Square Bevel 2
Square Bevel 2</source>
        <translation>Cliquez pour donner à l'objet texte sélectionné le biseau carré 2
Biseau carré 2</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to Triangle Bevel
Triangle Bevel</source>
        <translation>Cliquez pour donner à l'objet texte sélectionné le biseau triangulaire
Biseau triangulaire</translation>
    </message>
    <message>
        <source>
</source>
        <translation>
</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed; &quot;%2&quot; is drawn instead</source>
        <translation>La police &quot;%1&quot; n'est pas installée ; &quot;%2&quot; est utilisée à la place</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot draw %2 of this text; they are left out</source>
        <translation>&quot;%1&quot; ne peut pas dessiner %2 de ce texte ; ils sont omis</translation>
    </message>
    <message>
        <source>No installed font can draw any of the characters of this text</source>
        <translation>Aucune police installée ne peut dessiner les caractères de ce texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no %2 of this text; they are drawn in %3</source>
        <translation>&quot;%1&quot; n'a pas %2 de ce texte ; ils sont dessinés en %3</translation>
    </message>
    <message>
        <source>Roll the palette up to its tabs, or unroll it
Roll up</source>
        <translation>Enrouler la palette jusqu'à ses onglets, ou la dérouler
Enrouler</translation>
    </message>
    <message>
        <source>Close the palette; its tabs stay in the Tabs menu
Close</source>
        <translation>Fermer la palette ; ses onglets restent dans le menu Onglets
Fermer</translation>
    </message>
    <message>
        <source>Red %1, Green %2, Blue %3</source>
        <translation>Rouge %1, Vert %2, Bleu %3</translation>
    </message>
    <message>
        <source>Click to select the Move tool
Move tool</source>
        <translation>Cliquez pour choisir l'outil Déplacer
Déplacer</translation>
    </message>
    <message>
        <source>Click to select the Rotate tool
Rotate tool</source>
        <translation>Cliquez pour choisir l'outil Pivoter
Pivoter</translation>
    </message>
    <message>
        <source>Click to select the Spin tool
Spin tool</source>
        <translation>Cliquez pour choisir l'outil Incliner
Incliner</translation>
    </message>
    <message>
        <source>Click to select the Scene Distance tool
Scene Distance tool</source>
        <translation>Cliquez pour choisir l'outil Distance de la scène
Distance de la scène</translation>
    </message>
    <message>
        <source>Click to select the Scale tool
Scale tool</source>
        <translation>Cliquez pour choisir l'outil Échelle
Échelle</translation>
    </message>
    <message>
        <source>Click to select the Scene Move tool
Scene Move tool</source>
        <translation>Cliquez pour choisir l'outil Déplacer la scène
Déplacer la scène</translation>
    </message>
    <message>
        <source>Click to select the Spotlight tool
Spotlight tool</source>
        <translation>Cliquez pour choisir l'outil Projecteur
Projecteur</translation>
    </message>
    <message>
        <source>Click to select the Distance tool
Distance tool</source>
        <translation>Cliquez pour choisir l'outil Distance
Distance</translation>
    </message>
    <message>
        <source>Click to select the Resize tool
Resize tool</source>
        <translation>Cliquez pour choisir l'outil Redimensionner
Redimensionner</translation>
    </message>
    <message>
        <source>Click to select the Extrude tool
Extrude tool</source>
        <translation>Cliquez pour choisir l'outil Extruder
Extruder</translation>
    </message>
    <message>
        <source>Hold down shift key to constrain movement</source>
        <translation>Maintenez la touche Maj enfoncée pour contraindre le déplacement</translation>
    </message>
    <message>
        <source>Select object, then drag to move object</source>
        <translation>Sélectionnez un objet, puis faites-le glisser pour le déplacer</translation>
    </message>
    <message>
        <source>Select object, then drag to change distance from viewpoint to object</source>
        <translation>Sélectionnez un objet, puis faites glisser pour changer la distance entre le point de vue et l'objet</translation>
    </message>
    <message>
        <source>Drag object to change distance from viewpoint to object</source>
        <translation>Faites glisser l'objet pour changer la distance entre le point de vue et l'objet</translation>
    </message>
    <message>
        <source>Drag up or down in scene to change distance from viewpoint to scene</source>
        <translation>Faites glisser vers le haut ou le bas dans la scène pour changer la distance entre le point de vue et la scène</translation>
    </message>
    <message>
        <source>Drag up or down to change distance from viewpoint to scene</source>
        <translation>Faites glisser vers le haut ou le bas pour changer la distance entre le point de vue et la scène</translation>
    </message>
    <message>
        <source>Select object, then drag to revolve object around its internal center</source>
        <translation>Sélectionnez un objet, puis faites glisser pour le faire tourner autour de son centre</translation>
    </message>
    <message>
        <source>Hold down Shift key to constrain rotation;  best for text objects</source>
        <translation>Maintenez la touche Maj enfoncée pour contraindre la rotation ;  idéal pour les objets texte</translation>
    </message>
    <message>
        <source>Select object, then drag to tilt or swivel object</source>
        <translation>Sélectionnez un objet, puis faites glisser pour l'incliner ou le faire pivoter</translation>
    </message>
    <message>
        <source>Hold down Shift key to constrain spin to a single axis</source>
        <translation>Maintenez la touche Maj enfoncée pour limiter l'inclinaison à un seul axe</translation>
    </message>
    <message>
        <source>Drag in scene to move all objects as a group</source>
        <translation>Faites glisser dans la scène pour déplacer tous les objets ensemble</translation>
    </message>
    <message>
        <source>Drag to move all objects as a group</source>
        <translation>Faites glisser pour déplacer tous les objets ensemble</translation>
    </message>
    <message>
        <source>Select object, then drag up or down to change object's size</source>
        <translation>Sélectionnez un objet, puis faites glisser vers le haut ou le bas pour changer sa taille</translation>
    </message>
    <message>
        <source>Hold down Shift key to resize object's height and width independently</source>
        <translation>Maintenez la touche Maj enfoncée pour changer indépendamment la hauteur et la largeur de l'objet</translation>
    </message>
    <message>
        <source>Select object, then drag to change object's depth</source>
        <translation>Sélectionnez un objet, puis faites glisser pour changer sa profondeur</translation>
    </message>
    <message>
        <source>Drag to change object's depth</source>
        <translation>Faites glisser pour changer la profondeur de l'objet</translation>
    </message>
    <message>
        <source>Drag to change object's height and width independently</source>
        <translation>Faites glisser pour changer indépendamment la hauteur et la largeur de l'objet</translation>
    </message>
    <message>
        <source>Select spotlight, then drag to move;  use Color tab to adjust color and intensity</source>
        <translation>Sélectionnez un projecteur, puis faites-le glisser pour le déplacer ;  réglez sa couleur et son intensité dans l'onglet Couleur</translation>
    </message>
    <message>
        <source>Drag to move spotlight</source>
        <translation>Faites glisser pour déplacer le projecteur</translation>
    </message>
    <message>
        <source>Hint
Use the sliders to change the shape of your scene. Check &quot;Scale to frame&quot; to make the scene the same shape as the main window.</source>
        <translation>Conseil
Utilisez les curseurs pour changer la forme de votre scène. Cochez &quot;Adapter au cadre&quot; pour donner à la scène la forme de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Main Scene Window
Main Scene Window</source>
        <translation>Fenêtre principale de la scène
Fenêtre principale de la scène</translation>
    </message>
    <message>
        <source>The command could not be carried out.</source>
        <translation>La commande n'a pas pu être exécutée.</translation>
    </message>
    <message>
        <source>What would you like to do today?</source>
        <translation>Que voulez-vous faire aujourd'hui ?</translation>
    </message>
    <message>
        <source>Select a 3D Instant Scene category.</source>
        <translation>Choisissez une catégorie de scène 3D instantanée.</translation>
    </message>
    <message>
        <source>Orvia was unable to locate the Wizard Templates.&#xd;It is recommended that you re-install Orvia.</source>
        <translation>Orvia n'a pas trouvé les modèles de l'assistant.&#xd;Il est recommandé de réinstaller Orvia.</translation>
    </message>
    <message>
        <source>Select a 3D Text Effect category.</source>
        <translation>Choisissez une catégorie d'effet de texte 3D.</translation>
    </message>
    <message>
        <source>Now select a Text Effect.</source>
        <translation>Choisissez maintenant un effet de texte.</translation>
    </message>
    <message>
        <source>Now select an Instant Scene.</source>
        <translation>Choisissez maintenant une scène instantanée.</translation>
    </message>
    <message>
        <source>Hint
Each text effect is a finished title: pick one, then type your own words on the next page.</source>
        <translation>Conseil
Chaque effet de texte est un titre fini : choisissez-en un, puis saisissez vos propres mots à la page suivante.</translation>
    </message>
    <message>
        <source>Hint
Each instant scene is a finished scene with its lights, backdrop and solids: pick one, then type your own words on the next page.</source>
        <translation>Conseil
Chaque scène instantanée est une scène finie avec ses éclairages, son fond et ses solides : choisissez-en une, puis saisissez vos propres mots à la page suivante.</translation>
    </message>
    <message>
        <source>Hint
Replace the sample text with your own.  For best results make the length of your text similar to the sample.</source>
        <translation>Conseil
Remplacez le texte d'exemple par le vôtre.  Pour un meilleur résultat, donnez à votre texte une longueur proche de celle de l'exemple.</translation>
    </message>
    <message>
        <source>Hint
%1</source>
        <translation>Conseil
%1</translation>
    </message>
    <message>
        <source>Hint
Select one of your recent scenes and click Finish to open it or click Browse to open any other scene.</source>
        <translation>Conseil
Choisissez une de vos scènes récentes et cliquez sur Terminer pour l'ouvrir, ou sur Parcourir pour ouvrir une autre scène.</translation>
    </message>
    <message>
        <source>The Startup Wizard was unable to insert a text object into the scene.</source>
        <translation>L'Assistant de démarrage n'a pas pu insérer d'objet texte dans la scène.</translation>
    </message>
    <message>
        <source>Enter the new text here.</source>
        <translation>Saisissez le nouveau texte ici.</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>Nouveau texte</translation>
    </message>
    <message>
        <source>The Wizard was unable to create the new document.</source>
        <translation>L'assistant n'a pas pu créer le nouveau document.</translation>
    </message>
    <message>
        <source>Document must be saved</source>
        <translation>Le document doit être enregistré</translation>
    </message>
    <message>
        <source>Enter a description of the scene.</source>
        <translation>Saisissez une description de la scène.</translation>
    </message>
    <message>
        <source>Add Wizard Questions</source>
        <translation>Ajouter des questions d'assistant</translation>
    </message>
    <message>
        <source>Document has been changed.&#xd;Please save again.</source>
        <translation>Le document a été modifié.&#xd;Veuillez l'enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>Orvia is creating your work...</source>
        <translation>Orvia crée votre œuvre...</translation>
    </message>
    <message>
        <source>Start with an empty scene</source>
        <translation>Commencer par une scène vide</translation>
    </message>
    <message>
        <source>Make a 3D text effect</source>
        <translation>Créer un effet de texte 3D</translation>
    </message>
    <message>
        <source>Make an instant scene</source>
        <translation>Créer une scène instantanée</translation>
    </message>
    <message>
        <source>Open an existing scene</source>
        <translation>Ouvrir une scène existante</translation>
    </message>
    <message>
        <source>Scene Creation Wizard</source>
        <translation>Assistant de création de scène</translation>
    </message>
    <message>
        <source>Unable to load wizard file.</source>
        <translation>Impossible de charger le fichier d'assistant.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Export &amp;Model...</source>
        <translation>Exporter un &amp;modèle...</translation>
    </message>
    <message>
        <source>Export Anima&amp;tion...</source>
        <translation>Exporter une anima&amp;tion...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>S&amp;cene Setup...</source>
        <translation>&amp;Configuration de la scène...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>CreateWizard</source>
        <translation>CreateWizard</translation>
    </message>
    <message>
        <source>&amp;Update	Ctrl+U</source>
        <translation>&amp;Mettre à jour	Ctrl+U</translation>
    </message>
    <message>
        <source>Save Copy &amp;As...</source>
        <translation>Enregistrer une &amp;copie sous...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>R&amp;edo	Ctrl+E</source>
        <translation>&amp;Rétablir	Ctrl+E</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Couper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>Co&amp;pier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Startup Wizard</source>
        <translation>&amp;Assistant de démarrage</translation>
    </message>
    <message>
        <source>&amp;Wireframe Editing</source>
        <translation>Édition en &amp;fil de fer</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d'outils</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;HintLine</source>
        <translation>&amp;Ligne d'aide</translation>
    </message>
    <message>
        <source>T&amp;abs</source>
        <translation>&amp;Onglets</translation>
    </message>
    <message>
        <source>&amp;Object Draw Style</source>
        <translation>&amp;Style de dessin des objets</translation>
    </message>
    <message>
        <source>&amp;Filled</source>
        <translation>&amp;Plein</translation>
    </message>
    <message>
        <source>W&amp;ireframe</source>
        <translation>&amp;Fil de fer</translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation>P&amp;oints</translation>
    </message>
    <message>
        <source>OLE Render &amp;Quality...</source>
        <translation>&amp;Qualité de rendu OLE...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation>&amp;Sommaire de l'aide</translation>
    </message>
    <message>
        <source>&amp;Walkthrough</source>
        <translation>&amp;Visite guidée</translation>
    </message>
    <message>
        <source>&amp;About Orvia...</source>
        <translation>À &amp;propos d'Orvia...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donnée deux fois</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>%1 demande un nombre entier, pas « %2 »</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3, not %4</source>
        <translation>%1 doit aller de %2 à %3, pas %4</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>%1 doit être l'une des valeurs %2, pas « %3 »</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>il manque %1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>%1 needs a colour as RRGGBB, not &quot;%2&quot;</source>
        <translation>%1 demande une couleur en RRGGBB, pas « %2 »</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a true or false</source>
        <translation>un true ou false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>attendu : %1, trouvé : %2</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>the number %1 is out of the range of a float</source>
        <translation>le nombre %1 sort de l'étendue d'un float</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>un entier</translation>
    </message>
    <message>
        <source>expected an integer, found %1</source>
        <translation>attendu : un entier, trouvé : %1</translation>
    </message>
    <message>
        <source>the number %1 is outside %2 to %3</source>
        <translation>le nombre %1 sort de %2 à %3</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>attendu : un objet</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clé inconnue</translation>
    </message>
    <message>
        <source>holds a value that is not a number</source>
        <translation>contient une valeur qui n'est pas un nombre</translation>
    </message>
    <message>
        <source>expected %1 numbers, found %2</source>
        <translation>attendu : %1 nombres, trouvé : %2</translation>
    </message>
    <message>
        <source>expected [width, height]</source>
        <translation>attendu : [width, height]</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>plus de %1 points</translation>
    </message>
    <message>
        <source>an object needs a &quot;class&quot; or a &quot;type&quot;</source>
        <translation>un objet demande &quot;class&quot; ou &quot;type&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a class of scene objects</source>
        <translation>&quot;%1&quot; n'est pas une classe d'objets de scène</translation>
    </message>
    <message>
        <source>the class has type %1</source>
        <translation>la classe a le type %1</translation>
    </message>
    <message>
        <source>type %1 is not a kind of object</source>
        <translation>le type %1 n'est pas un genre d'objet</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>un nom de fichier vide</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>l'image n'a pas pu être créée</translation>
    </message>
    <message>
        <source>the picture %1 could not be loaded</source>
        <translation>l'image %1 n'a pas pu être chargée</translation>
    </message>
    <message>
        <source>a scene has %1 spotlights</source>
        <translation>une scène a %1 projecteurs</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>standard input holds more than %1 bytes</source>
        <translation>l'entrée standard contient plus de %1 octets</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>impossible de lire l'entrée standard</translation>
    </message>
    <message>
        <source>standard input: %1</source>
        <translation>entrée standard : %1</translation>
    </message>
    <message>
        <source>warning: standard input: %1</source>
        <translation>avertissement : entrée standard : %1</translation>
    </message>
    <message>
        <source>warning: %1: %2</source>
        <translation>avertissement : %1 : %2</translation>
    </message>
    <message>
        <source>cannot write the document: %1</source>
        <translation>impossible d'écrire le document : %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>Try 'orvia-cli %1 --help'.</source>
        <translation>Essayez 'orvia-cli %1 --help'.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>cannot tell the picture format from &quot;%1&quot;; give --format</source>
        <translation>le format d'image ne se déduit pas de « %1 » ; indiquez --format</translation>
    </message>
    <message>
        <source>warning: %1 keeps no transparency; --transparent is ignored (PNG, TIFF and GIF keep it)</source>
        <translation>avertissement : %1 ne garde aucune transparence ; --transparent est ignoré (PNG, TIFF et GIF la gardent)</translation>
    </message>
    <message>
        <source>nothing of the text %1 can be drawn: no installed font has any of its characters</source>
        <translation>rien du texte %1 ne peut être dessiné : aucune police installée n'a l'un de ses caractères</translation>
    </message>
    <message>
        <source>warning: the font %1 is not installed; %2 is drawn instead</source>
        <translation>avertissement : la police %1 n'est pas installée ; %2 est dessinée à sa place</translation>
    </message>
    <message>
        <source>warning: %1 has no %2 of the text %3; they are drawn in %4</source>
        <translation>avertissement : %1 n'a pas %2 du texte %3 ; ces caractères sont dessinés en %4</translation>
    </message>
    <message>
        <source>warning: %1 cannot draw %2 of the text %3, nor can any other installed font; they are left out</source>
        <translation>avertissement : %1 ne peut dessiner %2 du texte %3, aucune autre police installée non plus ; ces caractères sont omis</translation>
    </message>
    <message>
        <source>give the picture's size with --width W, --height H or both</source>
        <translation>indiquez la taille de l'image avec --width W, --height H ou les deux</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d'écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>the document file (FILE.orv)</source>
        <translation>le fichier du document (FILE.orv)</translation>
    </message>
    <message>
        <source>OUT is the document itself</source>
        <translation>OUT est le document lui-même</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d'écrire %1 : %2</translation>
    </message>
    <message>
        <source>the scene file (SCENE.json)</source>
        <translation>le fichier de la scène (SCENE.json)</translation>
    </message>
    <message>
        <source>missing -o OUT.orv</source>
        <translation>il manque -o OUT.orv</translation>
    </message>
    <message>
        <source>OUT.orv is the scene file itself</source>
        <translation>OUT.orv est le fichier de la scène lui-même</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>le texte</translation>
    </message>
    <message>
        <source>missing -o OUT</source>
        <translation>il manque -o OUT</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>le texte est vide</translation>
    </message>
    <message>
        <source>OUT must end in .orv or a picture extension, not &quot;%1&quot;; or give --format</source>
        <translation>OUT doit finir par .orv ou une extension d'image, pas « %1 » ; ou indiquez --format</translation>
    </message>
    <message>
        <source>the document file and the picture file (FILE.orv OUT)</source>
        <translation>le fichier du document et le fichier de l'image (FILE.orv OUT)</translation>
    </message>
    <message>
        <source>--passes takes 1 or 4</source>
        <translation>--passes prend 1 ou 4</translation>
    </message>
    <message>
        <source>--aa-background goes with --transparent</source>
        <translation>--aa-background va avec --transparent</translation>
    </message>
    <message>
        <source>warning: %1 x %2 has other proportions than the scene's; the picture is stretched to them (--no-keep-aspect frames the scene for that size instead)</source>
        <translation>avertissement : %1 x %2 n'a pas les proportions de la scène ; l'image y est étirée (--no-keep-aspect cadre plutôt la scène pour cette taille)</translation>
    </message>
    <message>
        <source>--height-mm takes millimetres from 1 to 10000</source>
        <translation>--height-mm prend des millimètres de 1 à 10000</translation>
    </message>
    <message>
        <source>the document file and the model file (FILE.orv OUT)</source>
        <translation>le fichier du document et le fichier du modèle (FILE.orv OUT)</translation>
    </message>
    <message>
        <source>a model is written to a file, not to standard output</source>
        <translation>un modèle s'écrit dans un fichier, pas sur la sortie standard</translation>
    </message>
    <message>
        <source>--format takes glb, gltf, stl, 3mf or obj</source>
        <translation>--format prend glb, gltf, stl, 3mf ou obj</translation>
    </message>
    <message>
        <source>OUT's suffix names no model type: give --format glb, gltf, stl, 3mf or obj</source>
        <translation>le suffixe de OUT ne désigne aucun type de modèle : indiquez --format glb, gltf, stl, 3mf ou obj</translation>
    </message>
    <message>
        <source>warning: --height-mm applies to stl and 3mf only</source>
        <translation>avertissement : --height-mm ne vaut que pour stl et 3mf</translation>
    </message>
    <message>
        <source>warning: left out, no counterpart in a model file: %1</source>
        <translation>avertissement : omis, sans équivalent dans un fichier de modèle : %1</translation>
    </message>
    <message>
        <source>warning: not a closed solid: %1</source>
        <translation>avertissement : pas un solide fermé : %1</translation>
    </message>
    <message>
        <source>--seconds takes a length above 0 and up to 60</source>
        <translation>--seconds prend une durée supérieure à 0 et jusqu'à 60</translation>
    </message>
    <message>
        <source>the document file and the animation file (FILE.orv OUT)</source>
        <translation>le fichier du document et le fichier de l'animation (FILE.orv OUT)</translation>
    </message>
    <message>
        <source>an animation is written to a file, not to standard output</source>
        <translation>une animation s'écrit dans un fichier, pas sur la sortie standard</translation>
    </message>
    <message>
        <source>--format takes gif, webp, mp4 or png</source>
        <translation>--format prend gif, webp, mp4 ou png</translation>
    </message>
    <message>
        <source>cannot tell the animation type from &quot;%1&quot;; give --format</source>
        <translation>le type d'animation ne se déduit pas de « %1 » ; indiquez --format</translation>
    </message>
    <message>
        <source>--motion takes turntable, rock or fly-in</source>
        <translation>--motion prend turntable, rock ou fly-in</translation>
    </message>
    <message>
        <source>that makes more than 1000 frames: fewer seconds or frames per second</source>
        <translation>cela fait plus de 1000 images : moins de secondes ou d'images par seconde</translation>
    </message>
    <message>
        <source>an MP4 keeps no transparency; --transparent goes with gif, webp or png</source>
        <translation>un MP4 ne garde aucune transparence ; --transparent va avec gif, webp ou png</translation>
    </message>
    <message>
        <source>--lossless goes with WebP</source>
        <translation>--lossless va avec WebP</translation>
    </message>
    <message>
        <source>--selection-only: nothing is selected in the document</source>
        <translation>--selection-only : rien n'est sélectionné dans le document</translation>
    </message>
    <message>
        <source>warning: an MP4 takes even sizes; %1 x %2 is written as %3 x %4</source>
        <translation>avertissement : un MP4 demande des tailles paires ; %1 x %2 est écrit en %3 x %4</translation>
    </message>
    <message>
        <source>frame %1 of %2</source>
        <translation>image %1 sur %2</translation>
    </message>
    <message>
        <source>the document file and the picture file (FILE.orv OUT.png)</source>
        <translation>le fichier du document et le fichier de l'image (FILE.orv OUT.png)</translation>
    </message>
    <message>
        <source>OUT.png is the document itself</source>
        <translation>OUT.png est le document lui-même</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>Try 'orvia-cli --help'.</source>
        <translation>Essayez 'orvia-cli --help'.</translation>
    </message>
    <message>
        <source>%1 holds no preview picture (it is not an Orvia document, or none is stored)</source>
        <translation>%1 ne contient aucune image d'aperçu (ce n'est pas un document Orvia, ou aucune n'est enregistrée)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>offscreen rendering is not available to draw the scene</source>
        <translation>le rendu hors écran n'est pas disponible pour dessiner la scène</translation>
    </message>
    <message>
        <source>the scene cannot be drawn</source>
        <translation>la scène ne peut pas être dessinée</translation>
    </message>
    <message>
        <source>the scene cannot be drawn: %1</source>
        <translation>la scène ne peut pas être dessinée : %1</translation>
    </message>
    <message>
        <source>thumbnail reads a named file, not - (standard input)</source>
        <translation>thumbnail lit un fichier nommé, pas - (l'entrée standard)</translation>
    </message>
    <message>
        <source>cannot scale the preview picture: %1</source>
        <translation>impossible de mettre l'image d'aperçu à l'échelle : %1</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>impossible d'écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>field %1 is not UTF-8 text</source>
        <translation>le champ %1 n'est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n'est pas fermé</translation>
    </message>
    <message>
        <source>text after the closing quote of field %1</source>
        <translation>du texte après le guillemet fermant du champ %1</translation>
    </message>
    <message>
        <source>the document must be a JSON object</source>
        <translation>le document doit être un objet JSON</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <translation>%1 : clé inconnue</translation>
    </message>
    <message>
        <source>the text is larger than %1 bytes</source>
        <translation>le texte dépasse %1 octets</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>texte inattendu après la valeur</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>expected '%1'</source>
        <translation>attendu : '%1'</translation>
    </message>
    <message>
        <source>unexpected character</source>
        <translation>caractère inattendu</translation>
    </message>
    <message>
        <source>the text ends where a value was expected</source>
        <translation>le texte finit là où une valeur était attendue</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice</source>
        <translation>la clé &quot;%1&quot; est donnée deux fois</translation>
    </message>
    <message>
        <source>expected a digit</source>
        <translation>attendu : un chiffre</translation>
    </message>
    <message>
        <source>expected a digit after the decimal point</source>
        <translation>attendu : un chiffre après le point décimal</translation>
    </message>
    <message>
        <source>expected a digit in the exponent</source>
        <translation>attendu : un chiffre dans l'exposant</translation>
    </message>
    <message>
        <source>number too long</source>
        <translation>nombre trop long</translation>
    </message>
    <message>
        <source>expected four hexadecimal digits after \u</source>
        <translation>attendu : quatre chiffres hexadécimaux après \u</translation>
    </message>
    <message>
        <source>unknown escape</source>
        <translation>séquence d'échappement inconnue</translation>
    </message>
    <message>
        <source>a low surrogate without a high one</source>
        <translation>un demi-code bas sans demi-code haut</translation>
    </message>
    <message>
        <source>a high surrogate without a low one</source>
        <translation>un demi-code haut sans demi-code bas</translation>
    </message>
    <message>
        <source>the text ends inside a string</source>
        <translation>le texte finit à l'intérieur d'une chaîne</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>un caractère de contrôle dans une chaîne</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8</source>
        <translation>des octets qui ne sont pas de l'UTF-8</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; names no question of the template</source>
        <translation>la colonne « %1 » ne nomme aucune question du modèle</translation>
    </message>
    <message>
        <source>two columns name question %1</source>
        <translation>deux colonnes nomment la question %1</translation>
    </message>
    <message>
        <source>the name pattern must be a plain file name (no folders)</source>
        <translation>le motif de nom doit être un simple nom de fichier (sans dossier)</translation>
    </message>
    <message>
        <source>the name pattern is too long</source>
        <translation>le motif de nom est trop long</translation>
    </message>
    <message>
        <source>the name pattern uses a placeholder other than {row}, {line} and {1} to {%1}</source>
        <translation>le motif de nom emploie un paramètre autre que {row}, {line} et {1} à {%1}</translation>
    </message>
    <message>
        <source>the name pattern must not start with &quot;.&quot;</source>
        <translation>le motif de nom ne doit pas commencer par &quot;.&quot;</translation>
    </message>
    <message>
        <source>the worker rendering it stopped on signal %1 (%2)</source>
        <translation>le processus de travail qui la rendait s'est arrêté sur le signal %1 (%2)</translation>
    </message>
    <message>
        <source>the worker rendering it stopped (exit status %1)</source>
        <translation>le processus de travail qui la rendait s'est arrêté (code de sortie %1)</translation>
    </message>
    <message>
        <source>the template's scene %1: %2</source>
        <translation>la scène du modèle %1 : %2</translation>
    </message>
    <message>
        <source>%1: no header row</source>
        <translation>%1 : pas de ligne d'en-tête</translation>
    </message>
    <message>
        <source>%1: line 1: %2</source>
        <translation>%1 : ligne 1 : %2</translation>
    </message>
    <message>
        <source>the template and the answers (TEMPLATE.3DW ANSWERS.csv)</source>
        <translation>le modèle et les réponses (TEMPLATE.3DW ANSWERS.csv)</translation>
    </message>
    <message>
        <source>missing -o FOLDER</source>
        <translation>il manque -o FOLDER</translation>
    </message>
    <message>
        <source>--shard takes K/N with 0 &lt;= K &lt; N, not &quot;%1&quot;</source>
        <translation>--shard prend K/N avec 0 &lt;= K &lt; N, pas « %1 »</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>row %1/%2 (line %3): </source>
        <translation>rangée %1/%2 (ligne %3) : </translation>
    </message>
    <message>
        <source>%1 fields, the header names %2</source>
        <translation>%1 champs, l'en-tête en nomme %2</translation>
    </message>
    <message>
        <source>the file name %1 is already taken by an earlier row</source>
        <translation>le nom de fichier %1 est déjà pris par une rangée précédente</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d'écrire %1</translation>
    </message>
    <message>
        <source>empty, skipped</source>
        <translation>vide, sautée</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <source>not made: %1</source>
        <translation>non produite : %1</translation>
    </message>
    <message>
        <source>1 picture made</source>
        <translation>1 image produite</translation>
    </message>
    <message>
        <source>%1 pictures made</source>
        <translation>%1 images produites</translation>
    </message>
    <message>
        <source>, 1 row not made</source>
        <translation>, 1 rangée non produite</translation>
    </message>
    <message>
        <source>, %1 rows not made</source>
        <translation>, %1 rangées non produites</translation>
    </message>
    <message>
        <source>1 row could not be filled</source>
        <translation>1 rangée n'a pas pu être remplie</translation>
    </message>
    <message>
        <source>%1 rows could not be filled</source>
        <translation>%1 rangées n'ont pas pu être remplies</translation>
    </message>
    <message>
        <source>object %1 is not a text object</source>
        <translation>l'objet %1 n'est pas un objet texte</translation>
    </message>
    <message>
        <source>give the document and the description (FILE.orv DESCRIPTION [PROMPT=TARGETS ...])</source>
        <translation>indiquez le document et la description (FILE.orv DESCRIPTION [PROMPT=TARGETS ...])</translation>
    </message>
    <message>
        <source>the template %1 would be written over the document itself</source>
        <translation>le modèle %1 écraserait le document lui-même</translation>
    </message>
    <message>
        <source>a question is PROMPT=TARGETS, not &quot;%1&quot;</source>
        <translation>une question est PROMPT=TARGETS, pas « %1 »</translation>
    </message>
    <message>
        <source>no text object is named &quot;%1&quot;</source>
        <translation>aucun objet texte ne s'appelle « %1 »</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Usage: orvia-cli COMMAND [ARGUMENTS]

Makes, reads and renders Orvia scenes (.orv) without a window.

Commands:
  dump FILE.orv [-o OUT.json]   print the document as JSON
  build SCENE.json -o OUT.orv   make a document from JSON of the shape dump prints
  title TEXT -o OUT             a new document holding one 3D text, saved or exported
  export FILE.orv OUT --width W|--height H   export the scene as a picture file
  export-model FILE.orv OUT     export the scene as a 3D model (glb, gltf, stl, 3mf, obj)
  animate FILE.orv OUT          a turning or flying title as GIF, WebP, MP4 or PNG frames
  render FILE.orv OUT.png       draw the document's embedded picture
  thumbnail FILE.orv OUT.png    the document's stored preview as a thumbnail
  merge TEMPLATE.3DW ANSWERS.csv -o FOLDER   one picture per CSV row from a wizard template
  make-template FILE.orv DESCRIPTION [PROMPT=TARGETS ...]   make FILE.3DW beside FILE.orv

'orvia-cli COMMAND --help' (or -h) explains a command; 'orvia-cli --version' (or -V)
prints the version. Every command that writes takes its output as -o OUT; export,
export-model, animate, render and thumbnail also take it as their last argument. Every command
takes --quiet, which leaves out the messages of success and progress (warnings and errors
stay). A file name of - reads standard input (FILE.orv, SCENE.json) or writes standard
output (OUT; a picture written there needs --format) for dump, build, title, export and
render; thumbnail writes standard output for - but reads a named file; export-model,
animate, merge and make-template take named files only.

Messages go to standard error. Exit status: 0 success; 1 the work failed (for example
&quot;Cannot Export File&quot;, or a result standard output could not take); 2 wrong arguments or
an input file that cannot be read. Ended by a signal (Ctrl-C, a kill), it removes the
half-written file of a save first.
A new document (build, title) has the program's defaults, whatever the user's settings.

Examples:
  orvia-cli title &quot;Hello&quot; --bevel 3 -o hello.orv
  orvia-cli export hello.orv hello.png --width 320
  orvia-cli dump hello.orv --compact
</source>
        <translation>Utilisation : orvia-cli COMMANDE [ARGUMENTS]

Crée, lit et rend des scènes Orvia (.orv) sans fenêtre.

Commandes :
  dump FILE.orv [-o OUT.json]   affiche le document en JSON
  build SCENE.json -o OUT.orv   crée un document à partir d'un JSON de la forme qu'affiche dump
  title TEXT -o OUT             un nouveau document contenant un texte 3D, enregistré ou exporté
  export FILE.orv OUT --width W|--height H   exporte la scène dans un fichier image
  export-model FILE.orv OUT     exporte la scène en modèle 3D (glb, gltf, stl, 3mf, obj)
  animate FILE.orv OUT          un titre qui tourne ou arrive en vol, en GIF, WebP, MP4 ou images PNG
  render FILE.orv OUT.png       dessine l'image incorporée du document
  thumbnail FILE.orv OUT.png    l'aperçu enregistré du document, en vignette
  merge TEMPLATE.3DW ANSWERS.csv -o FOLDER   une image par rangée CSV à partir d'un modèle d'assistant
  make-template FILE.orv DESCRIPTION [PROMPT=TARGETS ...]   crée FILE.3DW à côté de FILE.orv

'orvia-cli COMMANDE --help' (ou -h) explique une commande ; 'orvia-cli --version' (ou -V)
affiche la version. Toute commande qui écrit prend sa sortie en -o OUT ; export,
export-model, animate, render et thumbnail la prennent aussi en dernier argument. Toute
commande prend --quiet, qui omet les messages de réussite et de progression (les avertissements
et les erreurs restent). Le nom de fichier - lit l'entrée standard (FILE.orv, SCENE.json) ou
écrit sur la sortie standard (OUT ; une image écrite là demande --format) pour dump, build,
title, export et render ; thumbnail écrit sur la sortie standard pour - mais lit un fichier
nommé ; export-model, animate, merge et make-template ne prennent que des fichiers nommés.

Les messages vont sur la sortie d'erreur standard. Code de sortie : 0 réussite ; 1 le travail a
échoué (par exemple « Impossible d'exporter le fichier », ou un résultat que la sortie standard
n'a pas pu recevoir) ; 2 arguments erronés ou fichier d'entrée illisible. Arrêté par un signal
(Ctrl+C, un kill), il supprime d'abord le fichier à moitié écrit d'un enregistrement.
Un nouveau document (build, title) a les valeurs par défaut du programme, quels que soient les
réglages de l'utilisateur.

Exemples :
  orvia-cli title &quot;Hello&quot; --bevel 3 -o hello.orv
  orvia-cli export hello.orv hello.png --width 320
  orvia-cli dump hello.orv --compact
</translation>
    </message>
    <message>
        <source>Usage: orvia-cli dump FILE.orv [--compact] [-o OUT.json]

Prints the document as JSON on standard output (indented, or on one line with --compact),
or writes it to OUT.json with -o. FILE.orv may be - for standard input.
Keys are snake_case and stay stable; vectors and colours are arrays of numbers, flags are
0 or 1, picture sizes are [width, height] or null. Numbers print in the shortest form that
reads back to the stored float; a document holding a value that is not a number is refused
as damaged. Texts print as UTF-8, whether stored in Windows-1252 or as marked UTF-8.

  version, extent [w, h] (hundredths of a millimetre), embedded_resolution,
  embedded_antialias, preview [w, h] or null,
  scene: version, bounds [[min], [max]], backdrop_colour, backdrop_picture,
    camera {position, orientation {axis, angle}, height_angle, lens, near, far,
            focal_distance},
    floodlight {on, intensity, level, direction, colour},
    spotlights [{location, direction, colour, on, intensity, cut_off_angle}],
    handle (whether a spotlight handle is stored),
    objects [...] in order, each with
      class, type, name, transform {translation, scale, rotation {axis, angle}, centre},
      colour, material {ambient, emissive, diffuse, specular, shininess, transparency},
      complexity, draw_style, texture {on, scale [s, t], quality, picture},
      and the class's own fields:
        C3DText        text, font_name, face_name, depth, bevel_depth, justification,
                       bold, italic, bevel_type, profile_points
        C3DCube        width, height, depth
        C3DPyramid     base_width, base_depth, height
        C3DCone        bottom_radius, height
        C3DCylinder    radius, height
        C3DSphere      radius
        C3DTorus, C3DHemisphere  ring_radius, tube_radius, segments, vertex_count
        C3DMesh        points, vertices_per_row, vertices_per_column
        C3DVRML        model_file
</source>
        <translation>Utilisation : orvia-cli dump FILE.orv [--compact] [-o OUT.json]

Affiche le document en JSON sur la sortie standard (indenté, ou sur une ligne avec --compact),
ou l'écrit dans OUT.json avec -o. FILE.orv peut être - pour l'entrée standard.
Les clés sont en snake_case et restent stables ; vecteurs et couleurs sont des tableaux de
nombres, les indicateurs valent 0 ou 1, les tailles d'image sont [largeur, hauteur] ou null. Les
nombres s'affichent sous la forme la plus courte qui redonne le float enregistré ; un document
contenant une valeur qui n'est pas un nombre est refusé comme endommagé. Les textes s'affichent
en UTF-8, qu'ils soient enregistrés en Windows-1252 ou en UTF-8 marqué.

  version, extent [w, h] (centièmes de millimètre), embedded_resolution,
  embedded_antialias, preview [w, h] ou null,
  scene: version, bounds [[min], [max]], backdrop_colour, backdrop_picture,
    camera {position, orientation {axis, angle}, height_angle, lens, near, far,
            focal_distance},
    floodlight {on, intensity, level, direction, colour},
    spotlights [{location, direction, colour, on, intensity, cut_off_angle}],
    handle (si une poignée de projecteur est enregistrée),
    objects [...] dans l'ordre, chacun avec
      class, type, name, transform {translation, scale, rotation {axis, angle}, centre},
      colour, material {ambient, emissive, diffuse, specular, shininess, transparency},
      complexity, draw_style, texture {on, scale [s, t], quality, picture},
      et les champs propres à sa classe :
        C3DText        text, font_name, face_name, depth, bevel_depth, justification,
                       bold, italic, bevel_type, profile_points
        C3DCube        width, height, depth
        C3DPyramid     base_width, base_depth, height
        C3DCone        bottom_radius, height
        C3DCylinder    radius, height
        C3DSphere      radius
        C3DTorus, C3DHemisphere  ring_radius, tube_radius, segments, vertex_count
        C3DMesh        points, vertices_per_row, vertices_per_column
        C3DVRML        model_file
</translation>
    </message>
    <message>
        <source>Usage: orvia-cli build SCENE.json -o OUT.orv

Makes a new document from JSON of the shape 'dump' prints and saves it; dump of the result
gives back what was asked for. SCENE.json may be - for standard input, OUT.orv - for
standard output. Every key may be left out:
  - a document key left out keeps the new document's value (extent [3000, 3000],
    embedded_resolution 96, embedded_antialias 4);
  - scene keys left out keep the new scene's camera, floodlight, spotlights and backdrop;
    &quot;spotlights&quot; must list the scene's three spotlights in order, each object partial;
  - each object needs &quot;class&quot; (e.g. &quot;C3DCube&quot;) or &quot;type&quot; (e.g. 10). It starts as the
    program inserts that kind of object (the Insert commands' solids with their sizes,
    rotation and size normalised; a text as the Text panel inserts it; the floor (type 13)
    enlarged and lowered) and then takes the values given. Partial transform, material and
    texture objects change only the keys given.
Keys that follow from others are accepted and not applied: &quot;version&quot;, &quot;preview&quot;,
&quot;bounds&quot;, &quot;handle&quot;, a text's &quot;profile_points&quot; (bevel_type, depth and bevel_depth make
them) and a torus's or hemisphere's &quot;vertex_count&quot; (segments make it). Unknown keys are
refused.

Pictures: a texture's &quot;picture&quot; and the scene's &quot;backdrop_picture&quot; take
  null                     no picture
  [width, height]          a plain white picture of that size (what dump prints)
  &quot;file.png&quot;               a picture file (BMP, GIF, JPG, PCX, TGA, TIF, WMF, PNG)
  {&quot;file&quot;: &quot;file.png&quot;}     the same
Relative file names are found beside SCENE.json. Textures are limited to 512 pixels a
side, as the program's texture import is; a texture shows only with &quot;on&quot;: 1 (a picture
that is not shown is not stored). A model's &quot;model_file&quot; is stored as its file name.

Example:
  {&quot;scene&quot;: {&quot;backdrop_colour&quot;: [0, 0, 0.3],
             &quot;objects&quot;: [{&quot;class&quot;: &quot;C3DText&quot;, &quot;text&quot;: &quot;Orvia&quot;, &quot;bevel_type&quot;: 3},
                         {&quot;type&quot;: 10, &quot;texture&quot;: {&quot;on&quot;: 1, &quot;picture&quot;: &quot;wood.png&quot;}}]}}
</source>
        <translation>Utilisation : orvia-cli build SCENE.json -o OUT.orv

Crée un nouveau document à partir d'un JSON de la forme qu'affiche 'dump' et l'enregistre ; dump
du résultat redonne ce qui était demandé. SCENE.json peut être - pour l'entrée standard, OUT.orv
- pour la sortie standard. Toute clé peut être omise :
  - une clé du document omise garde la valeur du nouveau document (extent [3000, 3000],
    embedded_resolution 96, embedded_antialias 4) ;
  - les clés de la scène omises gardent la caméra, l'éclairage général, les projecteurs et le
    fond de la nouvelle scène ; &quot;spotlights&quot; doit énumérer dans l'ordre les trois projecteurs de
    la scène, chacun partiel ;
  - chaque objet demande &quot;class&quot; (p. ex. &quot;C3DCube&quot;) ou &quot;type&quot; (p. ex. 10). Il commence tel que le
    programme insère ce genre d'objet (les solides des commandes Insertion avec leurs tailles,
    rotation et taille normalisées ; un texte tel que le panneau Texte l'insère ; le sol (type 13)
    agrandi et abaissé) puis prend les valeurs données. Des objets transform, material et
    texture partiels ne changent que les clés données.
Les clés qui découlent d'autres sont acceptées et non appliquées : &quot;version&quot;, &quot;preview&quot;,
&quot;bounds&quot;, &quot;handle&quot;, les &quot;profile_points&quot; d'un texte (bevel_type, depth et bevel_depth les
produisent) et le &quot;vertex_count&quot; d'un tore ou d'une demi-sphère (segments le produit). Les clés
inconnues sont refusées.

Images : la &quot;picture&quot; d'une texture et le &quot;backdrop_picture&quot; de la scène prennent
  null                     pas d'image
  [width, height]          une image blanche unie de cette taille (ce qu'affiche dump)
  &quot;file.png&quot;               un fichier image (BMP, GIF, JPG, PCX, TGA, TIF, WMF, PNG)
  {&quot;file&quot;: &quot;file.png&quot;}     la même chose
Les noms de fichier relatifs sont cherchés à côté de SCENE.json. Les textures sont limitées à
512 pixels de côté, comme l'import de texture du programme ; une texture ne s'affiche qu'avec
&quot;on&quot;: 1 (une image qui n'est pas affichée n'est pas enregistrée). Le &quot;model_file&quot; d'un modèle est
enregistré sous son nom de fichier.

Exemple :
  {&quot;scene&quot;: {&quot;backdrop_colour&quot;: [0, 0, 0.3],
             &quot;objects&quot;: [{&quot;class&quot;: &quot;C3DText&quot;, &quot;text&quot;: &quot;Orvia&quot;, &quot;bevel_type&quot;: 3},
                         {&quot;type&quot;: 10, &quot;texture&quot;: {&quot;on&quot;: 1, &quot;picture&quot;: &quot;wood.png&quot;}}]}}
</translation>
    </message>
    <message>
        <source>Usage: orvia-cli title TEXT -o OUT [OPTIONS]

A new document with one 3D text, inserted as the Text panel's Accept inserts it (centred,
turned a little, 13 units wide) and changed as the panels would change it. OUT ending in
.orv saves the document; any picture extension (bmp, gif, jpg, pcx, tga, tif, wmf, png)
exports its picture at 24 bits (256 colours for GIF). OUT - writes to standard output and
needs --format. A line break in TEXT starts a new line. A face that is not installed,
characters it lacks (drawn in another installed face, which the warning names) and
characters no installed face has (left out) are warned about on standard error; a text of
which nothing can be drawn fails (exit status 1).

  --format F           orv, bmp, gif, jpg, pcx, tga, tif, wmf or png (default: from OUT)

  --font NAME          the face (default Arial)
  --bold, --italic     the style
  --bevel TYPE         0 none, 1 angled, 2 30 degrees, 3 45 degrees, 4 60 degrees,
                       5 square 1, 6 square 2, 7 triangle
  --depth N            extrusion depth: N x 0.2 units before the text is sized, 0 to
                       1000 (default 10)
  --bevel-depth N      bevel size: N x 0.05 times the bevel's outline, 0 to 1000
                       (default 50)
  --colour RRGGBB      the text's colour (the Color panel's Apply)
  --backdrop RRGGBB    the backdrop colour
  --width W, --height H  picture size, 1 to 3000 (default 600 x 600); giving either also
                       gives the scene those proportions
  --passes 1|4         anti-aliasing passes of the picture (default 4)
  --transparent        the backdrop becomes transparent: PNG and TIFF get a real alpha
                       channel (32 bits, anti-aliased edges); GIF cuts out the backdrop
                       colour, anti-aliased against it with 4 passes, one sharp pass with 1;
                       BMP, JPG, PCX, TGA and WMF keep none (ignored with a warning)
  --dpi N              the resolution recorded in the picture, 1 to 65535 (default 96)
--passes, --transparent and --dpi apply to pictures only.
</source>
        <translation>Utilisation : orvia-cli title TEXT -o OUT [OPTIONS]

Un nouveau document avec un texte 3D, inséré comme l'insère Accepter du panneau Texte (centré,
un peu tourné, large de 13 unités) et modifié comme les panneaux le modifieraient. Un OUT
finissant par .orv enregistre le document ; toute extension d'image (bmp, gif, jpg, pcx, tga,
tif, wmf, png) exporte son image en 24 bits (256 couleurs pour GIF). OUT - écrit sur la sortie
standard et demande --format. Un saut de ligne dans TEXT commence une nouvelle ligne. Une police
non installée, les caractères qui lui manquent (dessinés dans une autre police installée, que
l'avertissement nomme) et les caractères qu'aucune police installée n'a (omis) font l'objet d'un
avertissement sur la sortie d'erreur standard ; un texte dont rien ne peut être dessiné échoue
(code de sortie 1).

  --format F           orv, bmp, gif, jpg, pcx, tga, tif, wmf ou png (par défaut : selon OUT)

  --font NAME          la police (par défaut Arial)
  --bold, --italic     le style
  --bevel TYPE         0 aucun, 1 incliné, 2 30 degrés, 3 45 degrés, 4 60 degrés,
                       5 carré 1, 6 carré 2, 7 triangle
  --depth N            profondeur d'extrusion : N x 0,2 unité avant que le texte soit
                       dimensionné, 0 à 1000 (par défaut 10)
  --bevel-depth N      taille du biseau : N x 0,05 fois le contour du biseau, 0 à 1000
                       (par défaut 50)
  --colour RRGGBB      la couleur du texte (Appliquer du panneau Couleur)
  --backdrop RRGGBB    la couleur du fond
  --width W, --height H  taille de l'image, 1 à 3000 (par défaut 600 x 600) ; donner l'une
                       donne aussi ces proportions à la scène
  --passes 1|4         passes d'anticrénelage de l'image (par défaut 4)
  --transparent        le fond devient transparent : PNG et TIFF reçoivent une vraie couche
                       alpha (32 bits, bords anticrénelés) ; GIF découpe la couleur du fond,
                       anticrénelé contre elle avec 4 passes, une passe nette avec 1 ;
                       BMP, JPG, PCX, TGA et WMF n'en gardent aucune (ignoré avec un
                       avertissement)
  --dpi N              la résolution inscrite dans l'image, 1 à 65535 (par défaut 96)
--passes, --transparent et --dpi ne valent que pour les images.
</translation>
    </message>
    <message>
        <source>Usage: orvia-cli export FILE.orv OUT --width W [--height H] [OPTIONS]
       orvia-cli export FILE.orv OUT --height H [OPTIONS]
       orvia-cli export FILE.orv -o OUT --width W|--height H [OPTIONS]

The Export command: renders the scene at full quality and saves the picture, then prints
&quot;File Exported Correctly&quot; (or &quot;Cannot Export File&quot; with exit status 1) on standard error.
FILE.orv may be - for standard input; OUT - writes the picture to standard output (give
--format). Faces that are not installed, characters drawn in another face than the
text's own and characters no face can draw are warned about; a text of which nothing can
be drawn fails (exit status 1).

  --width W, --height H   the picture's size, 1 to 3000; one of them is needed. One
                          alone keeps the scene's proportions; both with other
                          proportions than the scene's stretch the picture to them,
                          with a warning
  --format F              bmp, gif, jpg, pcx, tga, tif, wmf or png (default: from OUT)
  --depth D               16c, 256c, 256g (grey), 16, 24 (default) or 32 bits; the file
                          type's rule applies: JPG is always 24-bit, GIF at most 256c
                          (so GIF is 256c by default), and a depth a type cannot hold
                          becomes 24-bit. TIFF's 16 is written as 24 bits
  --palette P             optimized (default) or websafe, for 256c
  --transparent           the backdrop becomes transparent: a true-colour PNG or TIFF
                          gets a real alpha channel (32 bits, anti-aliased edges); at 256
                          colours or fewer the backdrop colour is cut out, rendered in one
                          pass without smoothing unless --aa-background is given too.
                          BMP, JPG, PCX, TGA and WMF keep no transparency: the switch is
                          ignored with a warning
  --aa-background         with --transparent: anti-alias the edges against the backdrop
  --no-keep-aspect        frame the scene for W x H instead of rendering it at its own
                          proportions at height H and stretching it to W x H (no warning)
  --dpi N                 the resolution recorded in the picture, 1 to 65535 (default 96)
  --passes 1|4            anti-aliasing passes (default 4, the Export command's); 1 draws
                          the picture once, without smoothing
  -o OUT                  the picture file, in place of the last argument
</source>
        <translation>Utilisation : orvia-cli export FILE.orv OUT --width W [--height H] [OPTIONS]
              orvia-cli export FILE.orv OUT --height H [OPTIONS]
              orvia-cli export FILE.orv -o OUT --width W|--height H [OPTIONS]

La commande Exporter : rend la scène en pleine qualité et enregistre l'image, puis affiche
« Fichier exporté avec succès » (ou « Impossible d'exporter le fichier » avec le code de sortie 1)
sur la sortie d'erreur standard. FILE.orv peut être - pour l'entrée standard ; OUT - écrit
l'image sur la sortie standard (indiquez --format). Les polices non installées, les caractères
dessinés dans une autre police que celle du texte et les caractères qu'aucune police ne peut
dessiner font l'objet d'un avertissement ; un texte dont rien ne peut être dessiné échoue (code
de sortie 1).

  --width W, --height H   la taille de l'image, 1 à 3000 ; l'une des deux est nécessaire.
                          Une seule garde les proportions de la scène ; les deux avec
                          d'autres proportions que celles de la scène y étirent l'image,
                          avec un avertissement
  --format F              bmp, gif, jpg, pcx, tga, tif, wmf ou png (par défaut : selon OUT)
  --depth D               16c, 256c, 256g (gris), 16, 24 (par défaut) ou 32 bits ; la règle
                          du type de fichier s'applique : JPG est toujours en 24 bits, GIF en
                          256c au plus (GIF est donc en 256c par défaut), et une profondeur
                          qu'un type ne peut contenir devient 24 bits. Le 16 de TIFF est
                          écrit en 24 bits
  --palette P             optimized (par défaut) ou websafe, pour 256c
  --transparent           le fond devient transparent : un PNG ou un TIFF en couleurs vraies
                          reçoit une vraie couche alpha (32 bits, bords anticrénelés) ; à 256
                          couleurs ou moins la couleur du fond est découpée, rendue en une
                          passe sans lissage sauf si --aa-background est aussi donné.
                          BMP, JPG, PCX, TGA et WMF ne gardent aucune transparence : le
                          commutateur est ignoré avec un avertissement
  --aa-background         avec --transparent : anticrénèle les bords contre le fond
  --no-keep-aspect        cadre la scène pour W x H au lieu de la rendre dans ses propres
                          proportions à la hauteur H puis de l'étirer à W x H (sans
                          avertissement)
  --dpi N                 la résolution inscrite dans l'image, 1 à 65535 (par défaut 96)
  --passes 1|4            passes d'anticrénelage (par défaut 4, celles de la commande
                          Exporter) ; 1 dessine l'image une fois, sans lissage
  -o OUT                  le fichier image, à la place du dernier argument
</translation>
    </message>
    <message>
        <source>Usage: orvia-cli render FILE.orv OUT.png|-o OUT.png [--resolution DPI] [--antialias 1|4] [--format F]

Draws the document's embedded picture, as a container would show it: the document's extent
(hundredths of a millimetre) on a 96-dpi screen, at the embedded resolution, shrunk in 5 %
steps while it has at least the memory budget's pixels (2,500,000 on any machine with more
than 65 MB of memory), rendered at the embedded anti-aliasing. A 3000 x 3000 extent at 96
dpi is 113 x 113 pixels, recorded at the embedded resolution. The extension of OUT chooses
the format (PNG, or any the export writes) unless --format does. FILE.orv may be - for
standard input; OUT - writes the picture to standard output (give --format).

  --resolution DPI   instead of the document's embedded resolution (1 to 2400)
  --antialias 1|4    instead of the document's embedded anti-aliasing
  --format F         bmp, gif, jpg, pcx, tga, tif, wmf or png
</source>
        <translation>Utilisation : orvia-cli render FILE.orv OUT.png|-o OUT.png [--resolution DPI] [--antialias 1|4] [--format F]

Dessine l'image incorporée du document, telle qu'un conteneur l'afficherait : l'étendue du
document (centièmes de millimètre) sur un écran à 96 dpi, à la résolution incorporée, réduite
par pas de 5 % tant qu'elle a au moins les pixels du budget mémoire (2 500 000 sur toute machine
de plus de 65 Mo de mémoire), rendue avec l'anticrénelage incorporé. Une étendue de 3000 x 3000
à 96 dpi fait 113 x 113 pixels, inscrits à la résolution incorporée. L'extension de OUT choisit
le format (PNG, ou tout format qu'écrit l'export) sauf si --format le fait. FILE.orv peut être -
pour l'entrée standard ; OUT - écrit l'image sur la sortie standard (indiquez --format).

  --resolution DPI   au lieu de la résolution incorporée du document (1 à 2400)
  --antialias 1|4    au lieu de l'anticrénelage incorporé du document
  --format F         bmp, gif, jpg, pcx, tga, tif, wmf ou png
</translation>
    </message>
    <message>
        <source>Usage: orvia-cli merge TEMPLATE.3DW ANSWERS.csv -o FOLDER [--format FMT]
                         [--width W] [--height H] [--passes 1|4] [--name PATTERN] [--shard K/N]
                         [--jobs N]

Makes one picture per data row of ANSWERS.csv from a wizard template, in one run: each
row's answers go into the template's text objects as the Startup Wizard puts them, and the
scene is exported to FOLDER (made when missing).

ANSWERS.csv is UTF-8 comma-separated values (RFC 4180: double quotes around fields holding
commas, quotes or line breaks; a line break in a field starts a new line of text). Its first
row names the questions its columns answer, each by the question's prompt or its position
(1 for the first); questions without a column keep the template's sample answer.

  --format FMT      bmp, gif, jpg, pcx, tga, tif, wmf or png (default png)
  --width, --height the picture's size in pixels (default 600 x 600; the scene keeps its
                    proportions inside it)
  --passes 1|4      anti-aliasing passes (default 4)
  --name PATTERN    the file names: {row} the data row's number from 1, {line} the CSV line
                    it starts on, {1}, {2}, ... that row's answers (default &quot;{row}&quot;); the
                    format's extension is added when the pattern has none. Answers become
                    safe name parts (&quot;/&quot;, &quot;\&quot;, control characters and leading or trailing
                    dots turn into &quot;_&quot;), so every file stays inside FOLDER
  --shard K/N       make only the rows whose number modulo N is K (0 &lt;= K &lt; N): N runs with
                    K = 0 ... N-1 together make what one run makes (see the README on
                    spreading them over machines with GNU parallel or a job array)
  --jobs N          render the rows on N worker processes (0: one per processor; default
                    1); the pictures, the progress lines and the exit status are the same

Each row made or refused prints one progress line on standard error. A row that cannot be
filled (its fields are damaged, it has more fields than the header, a text it names is not in
the scene, its file name is taken by an earlier row) is reported with its CSV line number
and the other rows are still made; the exit status is then 1.
</source>
        <translation>Utilisation : orvia-cli merge TEMPLATE.3DW ANSWERS.csv -o FOLDER [--format FMT]
                               [--width W] [--height H] [--passes 1|4] [--name PATTERN] [--shard K/N]
                               [--jobs N]

Produit en une fois une image par rangée de données de ANSWERS.csv à partir d'un modèle
d'assistant : les réponses de chaque rangée vont dans les objets texte du modèle comme
l'Assistant de démarrage les place, et la scène est exportée dans FOLDER (créé s'il manque).

ANSWERS.csv contient des valeurs séparées par des virgules en UTF-8 (RFC 4180 : des guillemets
droits autour des champs qui contiennent des virgules, des guillemets ou des sauts de ligne ; un
saut de ligne dans un champ commence une nouvelle ligne de texte). Sa première rangée nomme les
questions auxquelles ses colonnes répondent, chacune par l'invite de la question ou sa position
(1 pour la première) ; les questions sans colonne gardent la réponse d'exemple du modèle.

  --format FMT      bmp, gif, jpg, pcx, tga, tif, wmf ou png (par défaut png)
  --width, --height la taille de l'image en pixels (par défaut 600 x 600 ; la scène y garde
                    ses proportions)
  --passes 1|4      passes d'anticrénelage (par défaut 4)
  --name PATTERN    les noms de fichier : {row} le numéro de la rangée de données à partir de
                    1, {line} la ligne CSV où elle commence, {1}, {2}, ... les réponses de
                    cette rangée (par défaut &quot;{row}&quot;) ; l'extension du format est ajoutée si
                    le motif n'en a pas. Les réponses deviennent des parties de nom sûres
                    (&quot;/&quot;, &quot;\&quot;, les caractères de contrôle et les points au début ou à la fin
                    deviennent &quot;_&quot;), si bien que chaque fichier reste dans FOLDER
  --shard K/N       ne produit que les rangées dont le numéro modulo N vaut K (0 &lt;= K &lt; N) :
                    N exécutions avec K = 0 ... N-1 produisent ensemble ce que produit une
                    seule (voir le README pour les répartir sur des machines avec GNU
                    parallel ou un tableau de tâches)
  --jobs N          rend les rangées dans N processus de travail (0 : un par processeur ;
                    par défaut 1) ; les images, les lignes de progression et le code de
                    sortie sont les mêmes

Chaque rangée produite ou refusée affiche une ligne de progression sur la sortie d'erreur
standard. Une rangée qui ne peut être remplie (ses champs sont endommagés, elle a plus de champs
que l'en-tête, un texte qu'elle nomme n'est pas dans la scène, son nom de fichier est pris par
une rangée précédente) est signalée avec son numéro de ligne CSV et les autres rangées sont
quand même produites ; le code de sortie est alors 1.
</translation>
    </message>
    <message>
        <source>Usage: orvia-cli make-template FILE.orv DESCRIPTION [PROMPT=TARGETS ...]

Makes the wizard template FILE.3DW beside the document, as &quot;Create a wizard&quot; does: the
scene's text objects are named OBJECT_0, OBJECT_1, ... after their positions in the
object list and the document is saved again with those names; the template gets a
150-pixel preview of the scene, the document's file name and DESCRIPTION (its line in the
wizard's list). Each PROMPT=TARGETS adds a question, in order: TARGETS are object positions
or names joined with &quot;,&quot; (&quot;1,2&quot; or &quot;OBJECT_1,OBJECT_2&quot;); the sample answer is the first
target's text.
</source>
        <translation>Utilisation : orvia-cli make-template FILE.orv DESCRIPTION [PROMPT=TARGETS ...]

Crée le modèle d'assistant FILE.3DW à côté du document, comme le fait « Créer un assistant » :
les objets texte de la scène sont nommés OBJECT_0, OBJECT_1, ... d'après leur position dans la
liste des objets et le document est enregistré de nouveau avec ces noms ; le modèle reçoit un
aperçu de la scène de 150 pixels, le nom de fichier du document et DESCRIPTION (sa ligne dans la
liste de l'assistant). Chaque PROMPT=TARGETS ajoute une question, dans l'ordre : TARGETS sont
des positions ou des noms d'objets joints par &quot;,&quot; (&quot;1,2&quot; ou &quot;OBJECT_1,OBJECT_2&quot;) ; la réponse
d'exemple est le texte de la première cible.
</translation>
    </message>
    <message>
        <source>Usage: orvia-cli thumbnail FILE.orv OUT.png|-o OUT.png [--size N]

Writes the preview picture the document stores (the one the open dialog shows) as a PNG
scaled to fit N x N pixels, proportions kept: the thumbnail file managers show. Only the
head of the document is read and nothing is rendered, unless no preview is stored or N is
larger than the preview: then the scene is drawn at that size. OUT.png - writes the PNG to
standard output; FILE.orv is a named file (- is not taken). A file that cannot be read
gives exit status 2; one that is no readable document (not an Orvia document, or damaged)
gives no picture and exit status 1.

  --size N   the thumbnail's longer side in pixels, 1 to 1024 (default 128)
</source>
        <translation>Utilisation : orvia-cli thumbnail FILE.orv OUT.png|-o OUT.png [--size N]

Écrit l'image d'aperçu que le document enregistre (celle que montre la boîte d'ouverture) en PNG
mis à l'échelle pour tenir dans N x N pixels, proportions gardées : la vignette que montrent les
gestionnaires de fichiers. Seul l'en-tête du document est lu et rien n'est rendu, sauf si aucun
aperçu n'est enregistré ou si N dépasse l'aperçu : la scène est alors dessinée à cette taille.
OUT.png - écrit le PNG sur la sortie standard ; FILE.orv est un fichier nommé (- n'est pas
accepté). Un fichier illisible donne le code de sortie 2 ; un fichier qui n'est pas un document
lisible (pas un document Orvia, ou endommagé) ne donne pas d'image et le code de sortie 1.

  --size N   le plus grand côté de la vignette en pixels, 1 à 1024 (par défaut 128)
</translation>
    </message>
    <message>
        <source>Usage: orvia-cli export-model FILE.orv OUT|-o OUT [--format F] [--height-mm H] [--selection-only]

Exports the scene as a 3D model and prints &quot;File Exported Correctly&quot; on standard error
(exit status 1 and the reason when the file cannot be written), with progress lines on
the way. FILE.orv may be - for standard input; OUT is a file.

  --format F          glb (binary glTF), gltf (glTF with its data inside), stl (binary),
                      3mf or obj (with a .mtl file of the same name beside
                      it); default: from OUT's suffix
  --height-mm H       stl and 3mf: the model's height in millimetres, 1 to 10000
                      (default 50); the scene's up is the printer's up and the model
                      stands on the bed
  --selection-only    only the object selected in the document

glTF keeps each object with its placement, colours, shininess, transparency and
texture, the camera, the spotlights and the floodlight that are on, and the backdrop
colour. STL and 3MF hold one closed solid per object, without the floor and the
backdrop; 3MF keeps each object's colour. OBJ holds the meshes, their colours and
their textures (OUT's name with -texture1.png... beside it). What a model inside the
scene holds that these files cannot carry (lines, points, sounds, scripts...) is named
in a warning, and the export goes on.
</source>
        <translation>Utilisation : orvia-cli export-model FILE.orv OUT|-o OUT [--format F] [--height-mm H] [--selection-only]

Exporte la scène en modèle 3D et affiche « Fichier exporté avec succès » sur la sortie d'erreur
standard (code de sortie 1 et la raison quand le fichier ne peut être écrit), avec des lignes de
progression en chemin. FILE.orv peut être - pour l'entrée standard ; OUT est un fichier.

  --format F          glb (glTF binaire), gltf (glTF contenant ses données), stl (binaire),
                      3mf ou obj (avec un fichier .mtl du même nom à côté) ;
                      par défaut : selon le suffixe de OUT
  --height-mm H       stl et 3mf : la hauteur du modèle en millimètres, 1 à 10000
                      (par défaut 50) ; le haut de la scène est le haut de l'imprimante et le
                      modèle repose sur le plateau
  --selection-only    seulement l'objet sélectionné dans le document

glTF garde chaque objet avec sa position, ses couleurs, sa brillance, sa transparence et sa
texture, la caméra, les projecteurs et l'éclairage général allumés, et la couleur du fond. STL
et 3MF contiennent un solide fermé par objet, sans le sol ni le fond ; 3MF garde la couleur de
chaque objet. OBJ contient les maillages, leurs couleurs et leurs textures (le nom de OUT avec
-texture1.png... à côté). Ce qu'un modèle de la scène contient et que ces fichiers ne peuvent
porter (lignes, points, sons, scripts...) est nommé dans un avertissement, et l'export continue.
</translation>
    </message>
    <message>
        <source>Usage: orvia-cli animate FILE.orv OUT|-o OUT [--format gif|webp|mp4|png] [--motion M]
       [--seconds S] [--fps N] [--width W] [--height H] [--passes N] [--selection-only]
       [--transparent] [--lossless]

Writes a moving title: the camera travels about the scene and every frame is the still
export of that camera, anti-aliased. Prints one progress line per frame on standard error
and a JSON summary on standard output. FILE.orv may be - for standard input; OUT is a file.

  --format F        gif (one animated GIF that loops, one palette for all frames), webp
                    (an animated WebP that loops, lossy unless --lossless), mp4 (H.264
                    video, yuv420p, even sizes: an odd side is made one smaller) or png
                    (numbered frames OUT-0001.png, OUT-0002.png... for a video editor);
                    default: from OUT's suffix
  --motion M        turntable (one full turn about the vertical axis, the default), rock
                    (a swing of 30 degrees either way) or fly-in (the camera comes from far
                    to the scene's own camera, slowing down); turntable and rock loop
                    without a repeated frame
  --seconds S       the length, above 0 and up to 60 (default 3)
  --fps N           frames per second, 1 to 50 (default 12)
  --width W, --height H   the frame size in pixels, 1 to 3000; one alone keeps the scene's
                    proportions (default: 400 high)
  --passes N        anti-aliasing passes per frame, 1 to 16 (default 4)
  --selection-only  turn only the object selected in the document, about its centre
  --transparent     the backdrop colour is cut out (GIF: the transparent colour, drawn in
                    one pass; WebP and PNG: an alpha channel)
  --lossless        WebP: lossless frames (larger files) instead of lossy ones

Examples:
  orvia-cli title &quot;Hello&quot; --bevel 3 -o hello.orv
  orvia-cli animate hello.orv hello.gif --seconds 1 --fps 6 --height 60 --passes 1
</source>
        <translation>Utilisation : orvia-cli animate FILE.orv OUT|-o OUT [--format gif|webp|mp4|png] [--motion M]
              [--seconds S] [--fps N] [--width W] [--height H] [--passes N] [--selection-only]
              [--transparent] [--lossless]

Écrit un titre animé : la caméra se déplace autour de la scène et chaque image est l'export fixe
de cette caméra, anticrénelé. Affiche une ligne de progression par image sur la sortie d'erreur
standard et un résumé JSON sur la sortie standard. FILE.orv peut être - pour l'entrée standard ;
OUT est un fichier.

  --format F        gif (un GIF animé qui boucle, une palette pour toutes les images), webp
                    (un WebP animé qui boucle, avec perte sauf avec --lossless), mp4 (vidéo
                    H.264, yuv420p, tailles paires : un côté impair est réduit de un) ou png
                    (images numérotées OUT-0001.png, OUT-0002.png... pour un logiciel de
                    montage) ; par défaut : selon le suffixe de OUT
  --motion M        turntable (un tour complet autour de l'axe vertical, par défaut), rock
                    (un balancement de 30 degrés de chaque côté) ou fly-in (la caméra vient de
                    loin jusqu'à la caméra propre de la scène, en ralentissant) ; turntable et
                    rock bouclent sans image répétée
  --seconds S       la durée, supérieure à 0 et jusqu'à 60 (par défaut 3)
  --fps N           images par seconde, 1 à 50 (par défaut 12)
  --width W, --height H   la taille des images en pixels, 1 à 3000 ; une seule garde les
                    proportions de la scène (par défaut : 400 de haut)
  --passes N        passes d'anticrénelage par image, 1 à 16 (par défaut 4)
  --selection-only  ne tourne que l'objet sélectionné dans le document, autour de son centre
  --transparent     la couleur du fond est découpée (GIF : la couleur transparente, dessinée
                    en une passe ; WebP et PNG : une couche alpha)
  --lossless        WebP : des images sans perte (fichiers plus gros) au lieu d'images avec
                    perte

Exemples :
  orvia-cli title &quot;Hello&quot; --bevel 3 -o hello.orv
  orvia-cli animate hello.orv hello.gif --seconds 1 --fps 6 --height 60 --passes 1
</translation>
    </message>
    <message>
        <source>Usage: orvia [FILE.orv] [SWITCHES]

Opens the document given, or a new one, in the Orvia window.

  /p FILE.orv             print the document on the default printer and close
  /pt FILE.orv PRINTER DRIVER PORT
                          print the document on that printer and close
  /Embedding              edit the document for another program
  /Wizard                 keep the &quot;Create a wizard&quot; command (wizard authoring)
  /BuildLib               build the program's own gallery
  --version               print the version and close
  --help                  print this and close
Switches may start with - instead of /. orvia-cli makes, reads and exports documents
without a window.
</source>
        <translation>Utilisation : orvia [FILE.orv] [COMMUTATEURS]

Ouvre le document donné, ou un nouveau, dans la fenêtre d'Orvia.

  /p FILE.orv             imprime le document sur l'imprimante par défaut et ferme
  /pt FILE.orv PRINTER DRIVER PORT
                          imprime le document sur cette imprimante et ferme
  /Embedding              modifie le document pour un autre programme
  /Wizard                 garde la commande « Créer un assistant » (création de modèles)
  /BuildLib               construit la galerie propre au programme
  --version               affiche la version et ferme
  --help                  affiche ceci et ferme
Les commutateurs peuvent commencer par - au lieu de /. orvia-cli crée, lit et exporte des
documents sans fenêtre.
</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Aurora</source>
        <translation>Aurore boréale</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Contre-jour</translation>
    </message>
    <message>
        <source>Black Gloss</source>
        <translation>Noir brillant</translation>
    </message>
    <message>
        <source>Blue Glow</source>
        <translation>Lueur bleue</translation>
    </message>
    <message>
        <source>Blue Plastic</source>
        <translation>Plastique bleu</translation>
    </message>
    <message>
        <source>Bokeh Blue</source>
        <translation>Bokeh bleu</translation>
    </message>
    <message>
        <source>Bokeh Gold</source>
        <translation>Bokeh doré</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Brique</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Brushed Steel</source>
        <translation>Acier brossé</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Candy Stripes</source>
        <translation>Sucre d'orge</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Clear Glass</source>
        <translation>Verre clair</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nuages</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Confetti</source>
        <translation>Confettis</translation>
    </message>
    <message>
        <source>Cool Steel</source>
        <translation>Acier froid</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Crate</source>
        <translation>Caisse</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Aube</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Dodecahedron</source>
        <translation>Dodécaèdre</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Drame</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>Dunes</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Sapin</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>Granit</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hémisphère</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Lava</source>
        <translation>Lave</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Phare</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>Marbre</translation>
    </message>
    <message>
        <source>Matte White</source>
        <translation>Blanc mat</translation>
    </message>
    <message>
        <source>Moonlight</source>
        <translation>Clair de lune</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Night Sky</source>
        <translation>Ciel nocturne</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planète</translation>
    </message>
    <message>
        <source>Purple Haze</source>
        <translation>Brume violette</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Red Plastic</source>
        <translation>Plastique rouge</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Fusée</translation>
    </message>
    <message>
        <source>Ruby Glass</source>
        <translation>Verre rubis</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardoise</translation>
    </message>
    <message>
        <source>Snowfall</source>
        <translation>Chute de neige</translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation>Bonhomme de neige</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Stadium Lights</source>
        <translation>Lumières de stade</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Starry Night</source>
        <translation>Nuit étoilée</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Studio Blue</source>
        <translation>Studio bleu</translation>
    </message>
    <message>
        <source>Studio Warm</source>
        <translation>Studio chaud</translation>
    </message>
    <message>
        <source>Studio White</source>
        <translation>Studio blanc</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <source>Sunset Glow</source>
        <translation>Lueur du couchant</translation>
    </message>
    <message>
        <source>Sunset over Water</source>
        <translation>Couchant sur l'eau</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Theatre</source>
        <translation>Théâtre</translation>
    </message>
    <message>
        <source>Top Light</source>
        <translation>Lumière zénithale</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Warm Room</source>
        <translation>Pièce chaude</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
</context>
<context>
    <name>C3DOpenWizard</name>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
</context>
<context>
    <name>CAnimationExportDialog</name>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <translation>&amp;Mouvement</translation>
    </message>
    <message>
        <source>Turntable: one full turn</source>
        <translation>Plateau tournant : un tour complet</translation>
    </message>
    <message>
        <source>Rock: a swing to either side</source>
        <translation>Balancement : d'un côté puis de l'autre</translation>
    </message>
    <message>
        <source>Fly-in: the camera comes from far away</source>
        <translation>Arrivée : la caméra vient de loin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Secondes :</translation>
    </message>
    <message>
        <source>Length in seconds</source>
        <translation>Durée en secondes</translation>
    </message>
    <message>
        <source>&amp;Frames a second:</source>
        <translation>&amp;Images par seconde :</translation>
    </message>
    <message>
        <source>Frames a second</source>
        <translation>Images par seconde</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;Width (pixels):</source>
        <translation>&amp;Largeur (pixels) :</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Largeur en pixels</translation>
    </message>
    <message>
        <source>&amp;Height (pixels):</source>
        <translation>&amp;Hauteur (pixels) :</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Hauteur en pixels</translation>
    </message>
    <message>
        <source>&amp;Anti-aliasing passes:</source>
        <translation>&amp;Anticrénelage, passes :</translation>
    </message>
    <message>
        <source>Anti-aliasing passes</source>
        <translation>Passes d'anticrénelage</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Turn the s&amp;elected object only</source>
        <translation>Faire tourner l'objet s&amp;électionné seulement</translation>
    </message>
    <message>
        <source>%1 frames of %2 x %3 pixels</source>
        <translation>%1 images de %2 x %3 pixels</translation>
    </message>
</context>
<context>
    <name>CExportDialog</name>
    <message>
        <source>&amp;16 Color</source>
        <translation>&amp;16 couleurs</translation>
    </message>
    <message>
        <source>&amp;256 Color</source>
        <translation>&amp;256 couleurs</translation>
    </message>
    <message>
        <source>2&amp;56 Gray </source>
        <translation>2&amp;56 niveaux de gris </translation>
    </message>
    <message>
        <source>1&amp;6 Bit RGB Color</source>
        <translation>1&amp;6 bits couleur RVB</translation>
    </message>
    <message>
        <source>2&amp;4 Bit RGB Color</source>
        <translation>2&amp;4 bits couleur RVB</translation>
    </message>
    <message>
        <source>&amp;32 Bit RGB Color</source>
        <translation>&amp;32 bits couleur RVB</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>Tai&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Maintain Aspect Ratio</source>
        <translation>&amp;Conserver les proportions</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>&amp;Optimized</source>
        <translation>&amp;Optimisée</translation>
    </message>
    <message>
        <source>&amp;Web-safe</source>
        <translation>Compatible &amp;web</translation>
    </message>
    <message>
        <source>GIF Options</source>
        <translation>Options GIF</translation>
    </message>
    <message>
        <source>&amp;Transparent Background</source>
        <translation>Fond t&amp;ransparent</translation>
    </message>
    <message>
        <source>&amp;Anti-alias to Background</source>
        <translation>&amp;Anticrénelage sur le fond</translation>
    </message>
</context>
<context>
    <name>CLibraryTabWindow</name>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>VRML Files (*.wrl);;OpenInventor Files (*.iv)</source>
        <translation>Fichiers VRML (*.wrl);;Fichiers OpenInventor (*.iv)</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.gif *.jpg *.tga *.tif)</source>
        <translation>Fichiers image (*.bmp *.gif *.jpg *.tga *.tif)</translation>
    </message>
</context>
<context>
    <name>CModelExportDialog</name>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>Size for printing</source>
        <translation>Taille pour l'impression</translation>
    </message>
    <message>
        <source>&amp;Height (mm):</source>
        <translation>&amp;Hauteur (mm) :</translation>
    </message>
    <message>
        <source>Height in millimetres</source>
        <translation>Hauteur en millimètres</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>&amp;All objects</source>
        <translation>Tous les ob&amp;jets</translation>
    </message>
    <message>
        <source>&amp;Selected object only</source>
        <translation>&amp;Objet sélectionné seulement</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>CRenderQualityDialog</name>
    <message>
        <source>OLE Render Quality</source>
        <translation>Qualité de rendu OLE</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>Anticrénelage</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Activé</translation>
    </message>
</context>
<context>
    <name>CSceneSetupDialog</name>
    <message>
        <source>Scene Setup</source>
        <translation>Configuration de la scène</translation>
    </message>
    <message>
        <source>Scale to frame</source>
        <translation>Adapter au cadre</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Use whole numbers</source>
        <translation>Utiliser des nombres entiers</translation>
    </message>
</context>
<context>
    <name>CStartupSheet</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CWizardQuestionsDialog</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>S'applique à</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
</TS>
