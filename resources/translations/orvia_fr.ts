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
        <source>Add a VRML file to the library
Add VRML Object</source>
        <translation>Ajouter un fichier VRML à la bibliothèque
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
        <source>Delete the selected VRML object from the library
Delete VRML Object</source>
        <translation>Supprimer l'objet VRML sélectionné de la bibliothèque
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
