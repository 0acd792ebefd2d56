<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>StringTable</name>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Quillon Orvia - Error</source>
        <translation>Quillon Orvia - Fehler</translation>
    </message>
    <message>
        <source>Please insert the disc or removable medium labeled %1.</source>
        <translation>Bitte legen Sie den Datenträger oder das Wechselmedium mit der Bezeichnung %1 ein.</translation>
    </message>
    <message>
        <source>Please insert the Orvia disc or removable medium.</source>
        <translation>Bitte legen Sie den Orvia-Datenträger oder das Wechselmedium ein.</translation>
    </message>
    <message>
        <source>The help page %1 cannot be found.
It is recommended that you re-install Orvia.</source>
        <translation>Die Hilfeseite %1 wurde nicht gefunden.
Es wird empfohlen, Orvia neu zu installieren.</translation>
    </message>
    <message>
        <source>Orvia could not open the help page %1 in a browser.
You can open the help pages yourself from the folder %2.</source>
        <translation>Orvia konnte die Hilfeseite %1 nicht im Browser öffnen.
Sie können die Hilfeseiten selbst aus dem Ordner %2 öffnen.</translation>
    </message>
    <message>
        <source>About Orvia</source>
        <translation>Über Orvia</translation>
    </message>
    <message>
        <source>Made with Coin, SoQt and Qt</source>
        <translation>Erstellt mit Coin, SoQt und Qt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Failed to renew the picture %1 of the embedded scene.
%2</source>
        <translation>Das Bild %1 der eingebetteten Szene konnte nicht erneuert werden.
%2</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Insert Floor</source>
        <translation>Boden einfügen</translation>
    </message>
    <message>
        <source>Insert Cone</source>
        <translation>Kegel einfügen</translation>
    </message>
    <message>
        <source>Insert Cube</source>
        <translation>Würfel einfügen</translation>
    </message>
    <message>
        <source>Insert Sphere</source>
        <translation>Kugel einfügen</translation>
    </message>
    <message>
        <source>Insert Cylinder</source>
        <translation>Zylinder einfügen</translation>
    </message>
    <message>
        <source>Insert Torus</source>
        <translation>Torus einfügen</translation>
    </message>
    <message>
        <source>Insert Star</source>
        <translation>Stern einfügen</translation>
    </message>
    <message>
        <source>Insert Dodecahedron</source>
        <translation>Dodekaeder einfügen</translation>
    </message>
    <message>
        <source>Remove Text</source>
        <translation>Text entfernen</translation>
    </message>
    <message>
        <source>Remove Floor</source>
        <translation>Boden entfernen</translation>
    </message>
    <message>
        <source>Remove Cone</source>
        <translation>Kegel entfernen</translation>
    </message>
    <message>
        <source>Remove Cube</source>
        <translation>Würfel entfernen</translation>
    </message>
    <message>
        <source>Remove Sphere</source>
        <translation>Kugel entfernen</translation>
    </message>
    <message>
        <source>Remove Cylinder</source>
        <translation>Zylinder entfernen</translation>
    </message>
    <message>
        <source>Remove Torus</source>
        <translation>Torus entfernen</translation>
    </message>
    <message>
        <source>Remove Star</source>
        <translation>Stern entfernen</translation>
    </message>
    <message>
        <source>Remove Dodecahedron</source>
        <translation>Dodekaeder entfernen</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Insert VRML Model</source>
        <translation>VRML-Modell einfügen</translation>
    </message>
    <message>
        <source>Remove VRML Model</source>
        <translation>VRML-Modell entfernen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Scene Move</source>
        <translation>Szene verschieben</translation>
    </message>
    <message>
        <source>Camera Distance</source>
        <translation>Kameraabstand</translation>
    </message>
    <message>
        <source>Spotlight Change</source>
        <translation>Spotlicht ändern</translation>
    </message>
    <message>
        <source>Add Material</source>
        <translation>Material hinzufügen</translation>
    </message>
    <message>
        <source>Add Light Scheme</source>
        <translation>Lichtschema hinzufügen</translation>
    </message>
    <message>
        <source>Add Background Image</source>
        <translation>Hintergrundbild hinzufügen</translation>
    </message>
    <message>
        <source>Insert Pyramid</source>
        <translation>Pyramide einfügen</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Render Quality</source>
        <translation>Renderqualität</translation>
    </message>
    <message>
        <source>Distance Move</source>
        <translation>Abstand verschieben</translation>
    </message>
    <message>
        <source>Extrude</source>
        <translation>Extrudieren</translation>
    </message>
    <message>
        <source>Left Justify</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Center Justify</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Telephoto Lens</source>
        <translation>Teleobjektiv</translation>
    </message>
    <message>
        <source>Normal Lens</source>
        <translation>Normalobjektiv</translation>
    </message>
    <message>
        <source>Wide Angle Lens</source>
        <translation>Weitwinkelobjektiv</translation>
    </message>
    <message>
        <source>Fisheye Lens</source>
        <translation>Fischauge</translation>
    </message>
    <message>
        <source>Floodlight Off</source>
        <translation>Flutlicht aus</translation>
    </message>
    <message>
        <source>Dim Floodlight</source>
        <translation>Flutlicht gedämpft</translation>
    </message>
    <message>
        <source>Normal Floodlight</source>
        <translation>Flutlicht normal</translation>
    </message>
    <message>
        <source>Bright Floodlight</source>
        <translation>Flutlicht hell</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Color Change</source>
        <translation>Farbänderung</translation>
    </message>
    <message>
        <source>Bevel Depth</source>
        <translation>Fasentiefe</translation>
    </message>
    <message>
        <source>Bevel Type</source>
        <translation>Fasenart</translation>
    </message>
    <message>
        <source>Texture Frequency</source>
        <translation>Texturhäufigkeit</translation>
    </message>
    <message>
        <source>Import Texture</source>
        <translation>Textur importieren</translation>
    </message>
    <message>
        <source>Texture On</source>
        <translation>Textur an</translation>
    </message>
    <message>
        <source>Insert Hemisphere</source>
        <translation>Halbkugel einfügen</translation>
    </message>
    <message>
        <source>Remove Hemisphere</source>
        <translation>Halbkugel entfernen</translation>
    </message>
    <message>
        <source>Failed to open document %1.
%2</source>
        <translation>Das Dokument %1 konnte nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>Failed to save document %1. The file on disk was left as it was.
%2</source>
        <translation>Das Dokument %1 konnte nicht gespeichert werden. Die Datei auf dem Datenträger blieb unverändert.
%2</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not an Orvia scene.</source>
        <translation>Die Datei ist keine Orvia-Szene.</translation>
    </message>
    <message>
        <source>The file is damaged: %1</source>
        <translation>Die Datei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>Die Datei kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The scene holds objects embedded from other programs, which cannot be read.</source>
        <translation>Die Szene enthält aus anderen Programmen eingebettete Objekte, die nicht gelesen werden können.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of Orvia.</source>
        <translation>Die Datei wurde von einer neueren Version von Orvia geschrieben.</translation>
    </message>
    <message>
        <source>Some pictures in the scene are damaged and were left out.</source>
        <translation>Einige Bilder der Szene sind beschädigt und wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Hint
Using higher resolution and anti-aliasing settings will improve quality but will be slower and will require more memory.&#xd;Check &quot;Set as default&quot; to apply changed value(s) in future sessions - otherwise they apply only in current session.</source>
        <translation>Hinweis
Höhere Auflösung und Kantenglättung verbessern die Qualität, sind aber langsamer und brauchen mehr Speicher.&#xd;Aktivieren Sie &quot;Als Standard festlegen&quot;, um geänderte Werte auch in künftigen Sitzungen zu verwenden - sonst gelten sie nur in der aktuellen Sitzung.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>Cannot Export File</source>
        <translation>Datei kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>File Exported Correctly</source>
        <translation>Datei erfolgreich exportiert</translation>
    </message>
    <message>
        <source>GIF - Compuserve|*.gif|</source>
        <translation>GIF - Compuserve|*.gif|</translation>
    </message>
    <message>
        <source>JPG - JPEG - JFIF Compliant|*.jpg|</source>
        <translation>JPG - JPEG - JFIF-konform|*.jpg|</translation>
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
        <translation>WMF - Windows-Metadatei|*.wmf|</translation>
    </message>
    <message>
        <source>BMP - OS/2 or Windows Bitmap|*.bmp|</source>
        <translation>BMP - OS/2- oder Windows-Bitmap|*.bmp|</translation>
    </message>
    <message>
        <source>PNG - Portable Network Graphics|*.png|</source>
        <translation>PNG - Portable Network Graphics|*.png|</translation>
    </message>
    <message>
        <source>Export Model</source>
        <translation>Modell exportieren</translation>
    </message>
    <message>
        <source>Please enter a height from 1 to 10000 millimetres.</source>
        <translation>Bitte geben Sie eine Höhe von 1 bis 10000 Millimetern ein.</translation>
    </message>
    <message>
        <source>These parts of the scene have no counterpart in a model file and were left out:</source>
        <translation>Diese Teile der Szene haben in einer Modelldatei keine Entsprechung und wurden ausgelassen:</translation>
    </message>
    <message>
        <source>These objects are not closed solids; a printer may not take them:</source>
        <translation>Diese Objekte sind keine geschlossenen Körper; ein Drucker nimmt sie womöglich nicht an:</translation>
    </message>
    <message>
        <source>Exporting the model...</source>
        <translation>Das Modell wird exportiert...</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>Please enter a length above 0 and up to 60 seconds.</source>
        <translation>Bitte geben Sie eine Länge über 0 und bis zu 60 Sekunden ein.</translation>
    </message>
    <message>
        <source>Please enter from 1 to 50 frames a second, and no more than 1000 frames in all.</source>
        <translation>Bitte geben Sie 1 bis 50 Bilder pro Sekunde ein, insgesamt höchstens 1000 Bilder.</translation>
    </message>
    <message>
        <source>Please enter a size from 1 to 3000 pixels.</source>
        <translation>Bitte geben Sie eine Größe von 1 bis 3000 Pixeln ein.</translation>
    </message>
    <message>
        <source>Please enter from 1 to 16 passes.</source>
        <translation>Bitte geben Sie 1 bis 16 Durchgänge ein.</translation>
    </message>
    <message>
        <source>Rendering frame %1 of %2...</source>
        <translation>Bild %1 von %2 wird berechnet...</translation>
    </message>
    <message>
        <source>Orvia</source>
        <translation>Orvia</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>&amp;Rückgängig: %1	Ctrl+Z</translation>
    </message>
    <message>
        <source>R&amp;edo %1	Ctrl+E</source>
        <translation>&amp;Wiederholen: %1	Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>R&amp;edo	Ctrl+E</source>
        <translation>&amp;Wiederholen	Ctrl+E</translation>
    </message>
    <message>
        <source>Show or hide the %s tab</source>
        <translation>Register %s ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Display/Hide the various tabs.</source>
        <translation>Die Register ein- oder ausblenden.</translation>
    </message>
    <message>
        <source>Display/Hide the various toolbars.</source>
        <translation>Die Symbolleisten ein- oder ausblenden.</translation>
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
Orvia-Dateien (*.orv)
.orv
QuillonOrvia
Quillon Orvia</translation>
    </message>
    <message>
        <source>Progress bar
</source>
        <translation>Fortschrittsanzeige
</translation>
    </message>
    <message>
        <source>Update %1?</source>
        <translation>%1 aktualisieren?</translation>
    </message>
    <message>
        <source>%d%% Complete</source>
        <translation>%d%% abgeschlossen</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>(No tabs)</source>
        <translation>(Keine Register)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Create a new scene
New</source>
        <translation>Eine neue Szene erstellen
Neu</translation>
    </message>
    <message>
        <source>Open an existing scene
Open</source>
        <translation>Eine vorhandene Szene öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Save the current scene
Save</source>
        <translation>Die aktuelle Szene speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the current scene under a new name
Save As</source>
        <translation>Die aktuelle Szene unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Print the current scene
Print</source>
        <translation>Die aktuelle Szene drucken
Drucken</translation>
    </message>
    <message>
        <source>Show the printed page on the screen
Print Preview</source>
        <translation>Die gedruckte Seite auf dem Bildschirm zeigen
Druckvorschau</translation>
    </message>
    <message>
        <source>Update the picture in the container document
Update</source>
        <translation>Das Bild im Containerdokument aktualisieren
Aktualisieren</translation>
    </message>
    <message>
        <source>Save a copy of the scene under a new name
Save Copy As</source>
        <translation>Eine Kopie der Szene unter einem neuen Namen speichern
Kopie speichern unter</translation>
    </message>
    <message>
        <source>Open this scene</source>
        <translation>Diese Szene öffnen</translation>
    </message>
    <message>
        <source>Quit Orvia; asks whether to save changes
Exit</source>
        <translation>Orvia beenden; fragt, ob Änderungen gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Export the current document to a graphic format
Export</source>
        <translation>Das aktuelle Dokument in ein Grafikformat exportieren
Exportieren</translation>
    </message>
    <message>
        <source>Export the scene as a 3D model for the web, other 3D programs or printing
Export Model</source>
        <translation>Die Szene als 3D-Modell für das Web, andere 3D-Programme oder den Druck exportieren
Modell exportieren</translation>
    </message>
    <message>
        <source>Export the scene as a moving title: an animated GIF or WebP, an MP4 video or PNG frames
Export Animation</source>
        <translation>Die Szene als bewegten Titel exportieren: animiertes GIF oder WebP, MP4-Video oder PNG-Einzelbilder
Animation exportieren</translation>
    </message>
    <message>
        <source>Change the proportions of the current scene
Scene setup</source>
        <translation>Die Proportionen der aktuellen Szene ändern
Szene einrichten</translation>
    </message>
    <message>
        <source>Create a wizard
</source>
        <translation>Einen Assistenten erstellen
</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Die letzte Änderung rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the last change that was undone
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Cut the selected object to the Clipboard
Cut</source>
        <translation>Das ausgewählte Objekt in die Zwischenablage ausschneiden
Ausschneiden</translation>
    </message>
    <message>
        <source>Copy the selected object to the Clipboard
Copy</source>
        <translation>Das ausgewählte Objekt in die Zwischenablage kopieren
Kopieren</translation>
    </message>
    <message>
        <source>Paste the object on the Clipboard into the scene
Paste</source>
        <translation>Das Objekt aus der Zwischenablage in die Szene einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Check to run the Startup Wizard when creating new scenes
Startup Wizard</source>
        <translation>Aktivieren, um beim Erstellen neuer Szenen den Startassistenten zu starten
Startassistent</translation>
    </message>
    <message>
        <source>Edit with a fast wireframe drawing of the scene
Wireframe Editing</source>
        <translation>Mit einer schnellen Drahtgitterdarstellung der Szene bearbeiten
Drahtgitter-Bearbeitung</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toolbar</source>
        <translation>Die Symbolleiste ein- oder ausblenden
Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the hint line
Hint Line</source>
        <translation>Die Hinweiszeile ein- oder ausblenden
Hinweiszeile</translation>
    </message>
    <message>
        <source>Draw the selected object as a filled solid
Filled</source>
        <translation>Das ausgewählte Objekt als gefüllten Körper darstellen
Gefüllt</translation>
    </message>
    <message>
        <source>Draw the selected object as a wireframe
Wireframe</source>
        <translation>Das ausgewählte Objekt als Drahtgitter darstellen
Drahtgitter</translation>
    </message>
    <message>
        <source>Draw the selected object as points
Points</source>
        <translation>Das ausgewählte Objekt als Punkte darstellen
Punkte</translation>
    </message>
    <message>
        <source>Change output quality settings and defaults
Render quality</source>
        <translation>Einstellungen und Vorgaben der Ausgabequalität ändern
Renderqualität</translation>
    </message>
    <message>
        <source>Show the contents of the help
Help Contents</source>
        <translation>Den Inhalt der Hilfe zeigen
Hilfe-Inhalt</translation>
    </message>
    <message>
        <source>Show the help
Help</source>
        <translation>Die Hilfe zeigen
Hilfe</translation>
    </message>
    <message>
        <source>Take a guided walk through Orvia
Walkthrough</source>
        <translation>Ein geführter Rundgang durch Orvia
Rundgang</translation>
    </message>
    <message>
        <source>Show the program's version and copyright
About</source>
        <translation>Version und Copyright des Programms zeigen
Über</translation>
    </message>
    <message>
        <source>Move to the next pane
Next Pane</source>
        <translation>Zum nächsten Bereich wechseln
Nächster Bereich</translation>
    </message>
    <message>
        <source>Move to the previous pane
Previous Pane</source>
        <translation>Zum vorherigen Bereich wechseln
Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Temporarily display the current scene at full quality (anti-aliased render)
Render Preview</source>
        <translation>Die aktuelle Szene vorübergehend in voller Qualität zeigen (kantengeglättet)
Rendervorschau</translation>
    </message>
    <message>
        <source>Set the scene window's aspect ratio to match that of the main window frame
Scale to Frame</source>
        <translation>Das Seitenverhältnis des Szenenfensters an das des Hauptfensters anpassen
An Rahmen anpassen</translation>
    </message>
    <message>
        <source> None</source>
        <translation> Kein</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected item?</source>
        <translation>Möchten Sie das ausgewählte Element wirklich löschen?</translation>
    </message>
    <message>
        <source>Unable to delete the item.</source>
        <translation>Das Element kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Unable to rename the item.</source>
        <translation>Das Element kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Drag and drop into the scene window
</source>
        <translation>In das Szenenfenster ziehen und ablegen
</translation>
    </message>
    <message>
        <source>Click to display Lights gallery
Lights</source>
        <translation>Klicken, um die Bibliothek der Lichter zu zeigen
Lichter</translation>
    </message>
    <message>
        <source>Click to display Materials gallery
Materials</source>
        <translation>Klicken, um die Bibliothek der Materialien zu zeigen
Materialien</translation>
    </message>
    <message>
        <source>Click to display Backgrounds gallery
Backgrounds</source>
        <translation>Klicken, um die Bibliothek der Hintergründe zu zeigen
Hintergründe</translation>
    </message>
    <message>
        <source>Click to display Objects gallery
Objects</source>
        <translation>Klicken, um die Bibliothek der Objekte zu zeigen
Objekte</translation>
    </message>
    <message>
        <source>Click to display Clipart gallery
3D Clipart</source>
        <translation>Klicken, um die Clipart-Bibliothek zu zeigen
3D-Clipart</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add Background</source>
        <translation>Hintergrund hinzufügen</translation>
    </message>
    <message>
        <source>Add VRML Object</source>
        <translation>VRML-Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Object</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Delete Material</source>
        <translation>Material löschen</translation>
    </message>
    <message>
        <source>Delete Background</source>
        <translation>Hintergrund löschen</translation>
    </message>
    <message>
        <source>Delete Light Scheme</source>
        <translation>Lichtschema löschen</translation>
    </message>
    <message>
        <source>Delete VRML Object</source>
        <translation>VRML-Objekt löschen</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>Material umbenennen</translation>
    </message>
    <message>
        <source>Rename Background</source>
        <translation>Hintergrund umbenennen</translation>
    </message>
    <message>
        <source>Rename Light Scheme</source>
        <translation>Lichtschema umbenennen</translation>
    </message>
    <message>
        <source>Rename VRML Object</source>
        <translation>VRML-Objekt umbenennen</translation>
    </message>
    <message>
        <source>Rename Object</source>
        <translation>Objekt umbenennen</translation>
    </message>
    <message>
        <source>Type a name for the selected object's material.</source>
        <translation>Geben Sie einen Namen für das Material des ausgewählten Objekts ein.</translation>
    </message>
    <message>
        <source>Type a name for the background.</source>
        <translation>Geben Sie einen Namen für den Hintergrund ein.</translation>
    </message>
    <message>
        <source>Type a name for the current light scheme.</source>
        <translation>Geben Sie einen Namen für das aktuelle Lichtschema ein.</translation>
    </message>
    <message>
        <source>Type a name for the VRML object.</source>
        <translation>Geben Sie einen Namen für das VRML-Objekt ein.</translation>
    </message>
    <message>
        <source>Type a name for the object.</source>
        <translation>Geben Sie einen Namen für das Objekt ein.</translation>
    </message>
    <message>
        <source>Type a new name for the material.</source>
        <translation>Geben Sie einen neuen Namen für das Material ein.</translation>
    </message>
    <message>
        <source>Type a new name for the background.</source>
        <translation>Geben Sie einen neuen Namen für den Hintergrund ein.</translation>
    </message>
    <message>
        <source>Type a new name for the light scheme.</source>
        <translation>Geben Sie einen neuen Namen für das Lichtschema ein.</translation>
    </message>
    <message>
        <source>Type a new name for the VRML object.</source>
        <translation>Geben Sie einen neuen Namen für das VRML-Objekt ein.</translation>
    </message>
    <message>
        <source>Type a new name for the object.</source>
        <translation>Geben Sie einen neuen Namen für das Objekt ein.</translation>
    </message>
    <message>
        <source>Add the selected object's material to the library
Add Material</source>
        <translation>Das Material des ausgewählten Objekts zur Bibliothek hinzufügen
Material hinzufügen</translation>
    </message>
    <message>
        <source>Add a picture file to the library as a background
Add Background</source>
        <translation>Eine Bilddatei als Hintergrund zur Bibliothek hinzufügen
Hintergrund hinzufügen</translation>
    </message>
    <message>
        <source>Add the current light scheme to the library
Add Light Scheme</source>
        <translation>Das aktuelle Lichtschema zur Bibliothek hinzufügen
Lichtschema hinzufügen</translation>
    </message>
    <message>
        <source>Add a new VRML object to the library
Add VRML Object</source>
        <translation>Ein neues VRML-Objekt zur Bibliothek hinzufügen
VRML-Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Objects cannot be added to the library
Add</source>
        <translation>Objekte können nicht zur Bibliothek hinzugefügt werden
Hinzufügen</translation>
    </message>
    <message>
        <source>Delete the selected material from the library
Delete Material</source>
        <translation>Das ausgewählte Material aus der Bibliothek löschen
Material löschen</translation>
    </message>
    <message>
        <source>Delete the selected background from the library
Delete Background</source>
        <translation>Den ausgewählten Hintergrund aus der Bibliothek löschen
Hintergrund löschen</translation>
    </message>
    <message>
        <source>Delete the selected light scheme from the library
Delete Light Scheme</source>
        <translation>Das ausgewählte Lichtschema aus der Bibliothek löschen
Lichtschema löschen</translation>
    </message>
    <message>
        <source>Delete the selected VRML object
Delete VRML Object</source>
        <translation>Das ausgewählte VRML-Objekt löschen
VRML-Objekt löschen</translation>
    </message>
    <message>
        <source>Objects cannot be deleted from the library
Delete</source>
        <translation>Objekte können nicht aus der Bibliothek gelöscht werden
Löschen</translation>
    </message>
    <message>
        <source>Rename the selected material
Rename Material</source>
        <translation>Das ausgewählte Material umbenennen
Material umbenennen</translation>
    </message>
    <message>
        <source>Rename the selected background
Rename Background</source>
        <translation>Den ausgewählten Hintergrund umbenennen
Hintergrund umbenennen</translation>
    </message>
    <message>
        <source>Rename the selected light scheme
Rename Light Scheme</source>
        <translation>Das ausgewählte Lichtschema umbenennen
Lichtschema umbenennen</translation>
    </message>
    <message>
        <source>Rename the selected VRML object
Rename VRML Object</source>
        <translation>Das ausgewählte VRML-Objekt umbenennen
VRML-Objekt umbenennen</translation>
    </message>
    <message>
        <source>Objects cannot be renamed
Rename</source>
        <translation>Objekte können nicht umbenannt werden
Umbenennen</translation>
    </message>
    <message>
        <source>Unable to find the background file&#xd;%1.</source>
        <translation>Die Hintergrunddatei wurde nicht gefunden:&#xd;%1.</translation>
    </message>
    <message>
        <source>Unable to find the texture file&#xd;%1.</source>
        <translation>Die Texturdatei wurde nicht gefunden:&#xd;%1.</translation>
    </message>
    <message>
        <source>Unable to find the VRML file&#xd;%1.</source>
        <translation>Die VRML-Datei wurde nicht gefunden:&#xd;%1.</translation>
    </message>
    <message>
        <source>Unable to use the VRML file&#xd;%1</source>
        <translation>Die VRML-Datei kann nicht verwendet werden:&#xd;%1</translation>
    </message>
    <message>
        <source>%1 damaged library items were left out.</source>
        <translation>%1 beschädigte Bibliothekselemente wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Click to import a new texture bitmap from a file
</source>
        <translation>Klicken, um eine neue Texturbitmap aus einer Datei zu importieren
</translation>
    </message>
    <message>
        <source>Shows selected object's texture, Check On box to use
Current Texture</source>
        <translation>Zeigt die Textur des ausgewählten Objekts; zum Verwenden das Feld An aktivieren
Aktuelle Textur</translation>
    </message>
    <message>
        <source>Drag slider to to adjust shininess of selected object's material
</source>
        <translation>Regler ziehen, um den Glanz des Materials des ausgewählten Objekts einzustellen
</translation>
    </message>
    <message>
        <source>Drag slider to adjust transparency of selected object's material
</source>
        <translation>Regler ziehen, um die Transparenz des Materials des ausgewählten Objekts einzustellen
</translation>
    </message>
    <message>
        <source>Drag slider to adjust the strength of the selected spotlight
</source>
        <translation>Regler ziehen, um die Stärke des ausgewählten Spotlichts einzustellen
</translation>
    </message>
    <message>
        <source>Drag slider to adjust the color
</source>
        <translation>Regler ziehen, um die Farbe einzustellen
</translation>
    </message>
    <message>
        <source>Drag slider to adjust the strength of the selected spotlight.
</source>
        <translation>Regler ziehen, um die Stärke des ausgewählten Spotlichts einzustellen.
</translation>
    </message>
    <message>
        <source>Click to add or delete colors or to update the selected color.
</source>
        <translation>Klicken, um Farben hinzuzufügen oder zu löschen oder die ausgewählte Farbe zu aktualisieren.
</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Floodlight</source>
        <translation>Flutlicht</translation>
    </message>
    <message>
        <source>Camera Lens</source>
        <translation>Kameraobjektiv</translation>
    </message>
    <message>
        <source>Edit selected palette color
</source>
        <translation>Ausgewählte Palettenfarbe bearbeiten
</translation>
    </message>
    <message>
        <source>Click to view scene using Fisheye camera lens
Fisheye Lens</source>
        <translation>Klicken, um die Szene mit dem Fischauge zu betrachten
Fischauge</translation>
    </message>
    <message>
        <source>Click to view scene using Wide Angle camera lens
Wide Angle Lens</source>
        <translation>Klicken, um die Szene mit dem Weitwinkelobjektiv zu betrachten
Weitwinkelobjektiv</translation>
    </message>
    <message>
        <source>Click to view scene using Normal camera lens
Normal Lens</source>
        <translation>Klicken, um die Szene mit dem Normalobjektiv zu betrachten
Normalobjektiv</translation>
    </message>
    <message>
        <source>Click to view scene using Telephoto camera lens
Telephoto Lens</source>
        <translation>Klicken, um die Szene mit dem Teleobjektiv zu betrachten
Teleobjektiv</translation>
    </message>
    <message>
        <source>Click to use Bright overall scene lighting
Bright</source>
        <translation>Klicken für helle Gesamtbeleuchtung der Szene
Hell</translation>
    </message>
    <message>
        <source>Click to use Normal overall scene lighting
Normal</source>
        <translation>Klicken für normale Gesamtbeleuchtung der Szene
Normal</translation>
    </message>
    <message>
        <source>Click to use Dim overall scene lighting
Dim</source>
        <translation>Klicken für gedämpfte Gesamtbeleuchtung der Szene
Gedämpft</translation>
    </message>
    <message>
        <source>Click to switch floodlight off
Off</source>
        <translation>Klicken, um das Flutlicht auszuschalten
Aus</translation>
    </message>
    <message>
        <source>Texture Frequency Spin
Texture Frequency Spin</source>
        <translation>Drehfeld Texturhäufigkeit
Drehfeld Texturhäufigkeit</translation>
    </message>
    <message>
        <source>Texture Frequency Edit
Texture Frequency Edit</source>
        <translation>Eingabefeld Texturhäufigkeit
Eingabefeld Texturhäufigkeit</translation>
    </message>
    <message>
        <source>Adjust how frequently the texture wraps around the selected object
</source>
        <translation>Einstellen, wie oft sich die Textur um das ausgewählte Objekt legt
</translation>
    </message>
    <message>
        <source>Check to use the displayed texture; Uncheck to remove
Texture On/Off</source>
        <translation>Aktivieren, um die gezeigte Textur zu verwenden; deaktivieren, um sie zu entfernen
Textur an/aus</translation>
    </message>
    <message>
        <source>The current color is not stored in the palette. Do you wish to add it now.</source>
        <translation>Die aktuelle Farbe ist nicht in der Palette gespeichert. Möchten Sie sie jetzt hinzufügen?</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Spotlight Intensity</source>
        <translation>Spotlichtintensität</translation>
    </message>
    <message>
        <source>Edit Colors</source>
        <translation>Farben bearbeiten</translation>
    </message>
    <message>
        <source>Click to use the color shown - [R%d G%d B%d]
</source>
        <translation>Klicken, um die gezeigte Farbe zu verwenden - [R%d G%d B%d]
</translation>
    </message>
    <message>
        <source>All pictures|*.bmp *.gif *.jpg *.jpeg *.pcx *.tga *.tif *.tiff *.wmf *.png|</source>
        <translation>Alle Bilder|*.bmp *.gif *.jpg *.jpeg *.pcx *.tga *.tif *.tiff *.wmf *.png|</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>The Texture %s is too large.&#xd;The maximum texture size is %dx%d.</source>
        <translation>Die Textur %s ist zu groß.&#xd;Die größte Texturgröße ist %dx%d.</translation>
    </message>
    <message>
        <source>Unable to load the Texture file
%1</source>
        <translation>Die Texturdatei kann nicht geladen werden:
%1</translation>
    </message>
    <message>
        <source>The model %1 cannot be opened: it is missing or is not a regular file.</source>
        <translation>Das Modell %1 kann nicht geöffnet werden: Es fehlt oder ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The model %1 names %2, which is not a regular file.</source>
        <translation>Das Modell %1 nennt %2, das keine reguläre Datei ist.</translation>
    </message>
    <message>
        <source>The model %1 includes itself.</source>
        <translation>Das Modell %1 bindet sich selbst ein.</translation>
    </message>
    <message>
        <source>The model %1 includes %2, which includes itself.</source>
        <translation>Das Modell %1 bindet %2 ein, das sich selbst einbindet.</translation>
    </message>
    <message>
        <source>The model %1 nests deeper than %2 levels.</source>
        <translation>Das Modell %1 ist tiefer als %2 Ebenen verschachtelt.</translation>
    </message>
    <message>
        <source>The model %1 includes more than %2 files.</source>
        <translation>Das Modell %1 bindet mehr als %2 Dateien ein.</translation>
    </message>
    <message>
        <source>The model %1 is a binary Inventor file; only text models are read.</source>
        <translation>Das Modell %1 ist eine binäre Inventor-Datei; nur Textmodelle werden gelesen.</translation>
    </message>
    <message>
        <source>The model %1 cannot be read: %2 does not begin with a scene file's header line.</source>
        <translation>Das Modell %1 kann nicht gelesen werden: %2 beginnt nicht mit der Kopfzeile einer Szenendatei.</translation>
    </message>
    <message>
        <source>The model %1 holds a name or a string longer than %2 bytes.</source>
        <translation>Das Modell %1 enthält einen Namen oder eine Zeichenkette, die länger als %2 Bytes ist.</translation>
    </message>
    <message>
        <source>A text longer than %1 characters was cut to its first %1.</source>
        <translation>Ein Text mit mehr als %1 Zeichen wurde auf seine ersten %1 gekürzt.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Click to accept text box changes
Accept</source>
        <translation>Klicken, um die Änderungen im Textfeld zu übernehmen
Übernehmen</translation>
    </message>
    <message>
        <source>Click to cancel text box changes
Cancel</source>
        <translation>Klicken, um die Änderungen im Textfeld zu verwerfen
Abbrechen</translation>
    </message>
    <message>
        <source>Enter text, click Accept to create new text object or update selected object
</source>
        <translation>Text eingeben und auf Übernehmen klicken, um ein neues Textobjekt zu erstellen oder das ausgewählte zu ändern
</translation>
    </message>
    <message>
        <source>Select a new font for text object
</source>
        <translation>Eine neue Schrift für das Textobjekt wählen
</translation>
    </message>
    <message>
        <source>Click to left-align multiple lines of text
Left justify</source>
        <translation>Klicken, um mehrzeiligen Text linksbündig auszurichten
Linksbündig</translation>
    </message>
    <message>
        <source>Click to center-align multiple lines of text
Center justify</source>
        <translation>Klicken, um mehrzeiligen Text zu zentrieren
Zentriert</translation>
    </message>
    <message>
        <source>Click to right-align multiple lines of text
Right justify</source>
        <translation>Klicken, um mehrzeiligen Text rechtsbündig auszurichten
Rechtsbündig</translation>
    </message>
    <message>
        <source>Click to use bold form of current font
Bold</source>
        <translation>Klicken, um den fetten Schnitt der aktuellen Schrift zu verwenden
Fett</translation>
    </message>
    <message>
        <source>Click to use italic form of current font
Italic</source>
        <translation>Klicken, um den kursiven Schnitt der aktuellen Schrift zu verwenden
Kursiv</translation>
    </message>
    <message>
        <source>Drag slider to adjust amount of bevel for selected text object
</source>
        <translation>Regler ziehen, um die Fasenstärke des ausgewählten Textobjekts einzustellen
</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to None
None</source>
        <translation>Klicken, um die Fase des ausgewählten Textobjekts auf Keine zu setzen
Keine</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to 30° Bevel
30° Bevel</source>
        <translation>Klicken, um die Fase des ausgewählten Textobjekts auf 30°-Fase zu setzen
30°-Fase</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to 45° Bevel
45° Bevel</source>
        <translation>Klicken, um die Fase des ausgewählten Textobjekts auf 45°-Fase zu setzen
45°-Fase</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to 60° Bevel
60° Bevel</source>
        <translation>Klicken, um die Fase des ausgewählten Textobjekts auf 60°-Fase zu setzen
60°-Fase</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to Angled
Angled Bevel</source>
        <translation>Klicken, um die Fase des ausgewählten Textobjekts auf Schräg zu setzen
Schräge Fase</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to Square Bevel 1
Square Bevel 1</source>
        <translation>Klicken, um die Fase des ausgewählten Textobjekts auf Stufenfase 1 zu setzen
Stufenfase 1</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to Square Bevel 2
Square Bevel 2</source>
        <translation>Klicken, um die Fase des ausgewählten Textobjekts auf Stufenfase 2 zu setzen
Stufenfase 2</translation>
    </message>
    <message>
        <source>Click to set select text object's bevel style to Triangle Bevel
Triangle Bevel</source>
        <translation>Klicken, um die Fase des ausgewählten Textobjekts auf Dreiecksfase zu setzen
Dreiecksfase</translation>
    </message>
    <message>
        <source>
</source>
        <translation>
</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed; &quot;%2&quot; is drawn instead</source>
        <translation>Die Schrift &quot;%1&quot; ist nicht installiert; stattdessen wird &quot;%2&quot; verwendet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot draw %2 of this text; they are left out</source>
        <translation>&quot;%1&quot; kann %2 dieses Texts nicht darstellen; sie werden ausgelassen</translation>
    </message>
    <message>
        <source>No installed font can draw any of the characters of this text</source>
        <translation>Keine installierte Schrift kann eines der Zeichen dieses Texts darstellen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no %2 of this text; they are drawn in %3</source>
        <translation>&quot;%1&quot; hat %2 dieses Texts nicht; sie werden in %3 dargestellt</translation>
    </message>
    <message>
        <source>Roll the palette up to its tabs, or unroll it
Roll up</source>
        <translation>Die Palette auf ihre Register einrollen oder wieder ausrollen
Einrollen</translation>
    </message>
    <message>
        <source>Close the palette; its tabs stay in the Tabs menu
Close</source>
        <translation>Die Palette schließen; ihre Register bleiben im Menü Register
Schließen</translation>
    </message>
    <message>
        <source>Red %1, Green %2, Blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>Click to select the Move tool
Move tool</source>
        <translation>Klicken, um das Werkzeug Verschieben zu wählen
Verschieben</translation>
    </message>
    <message>
        <source>Click to select the Rotate tool
Rotate tool</source>
        <translation>Klicken, um das Werkzeug Drehen zu wählen
Drehen</translation>
    </message>
    <message>
        <source>Click to select the Spin tool
Spin tool</source>
        <translation>Klicken, um das Werkzeug Kippen zu wählen
Kippen</translation>
    </message>
    <message>
        <source>Click to select the Scene Distance tool
Scene Distance tool</source>
        <translation>Klicken, um das Werkzeug Szenenabstand zu wählen
Szenenabstand</translation>
    </message>
    <message>
        <source>Click to select the Scale tool
Scale tool</source>
        <translation>Klicken, um das Werkzeug Skalieren zu wählen
Skalieren</translation>
    </message>
    <message>
        <source>Click to select the Scene Move tool
Scene Move tool</source>
        <translation>Klicken, um das Werkzeug Szene verschieben zu wählen
Szene verschieben</translation>
    </message>
    <message>
        <source>Click to select the Spotlight tool
Spotlight tool</source>
        <translation>Klicken, um das Werkzeug Spotlicht zu wählen
Spotlicht</translation>
    </message>
    <message>
        <source>Click to select the Distance tool
Distance tool</source>
        <translation>Klicken, um das Werkzeug Abstand zu wählen
Abstand</translation>
    </message>
    <message>
        <source>Click to select the Resize tool
Resize tool</source>
        <translation>Klicken, um das Werkzeug Größe ändern zu wählen
Größe ändern</translation>
    </message>
    <message>
        <source>Click to select the Extrude tool
Extrude tool</source>
        <translation>Klicken, um das Werkzeug Extrudieren zu wählen
Extrudieren</translation>
    </message>
    <message>
        <source>Hold down shift key to constrain movement</source>
        <translation>Umschalttaste gedrückt halten, um die Bewegung einzuschränken</translation>
    </message>
    <message>
        <source>Select object, then drag to move object</source>
        <translation>Objekt auswählen, dann ziehen, um es zu verschieben</translation>
    </message>
    <message>
        <source>Select object, then drag to change distance from viewpoint to object</source>
        <translation>Objekt auswählen, dann ziehen, um den Abstand vom Blickpunkt zum Objekt zu ändern</translation>
    </message>
    <message>
        <source>Drag object to change distance from viewpoint to object</source>
        <translation>Objekt ziehen, um den Abstand vom Blickpunkt zum Objekt zu ändern</translation>
    </message>
    <message>
        <source>Drag up or down in scene to change distance from viewpoint to scene</source>
        <translation>In der Szene nach oben oder unten ziehen, um den Abstand vom Blickpunkt zur Szene zu ändern</translation>
    </message>
    <message>
        <source>Drag up or down to change distance from viewpoint to scene</source>
        <translation>Nach oben oder unten ziehen, um den Abstand vom Blickpunkt zur Szene zu ändern</translation>
    </message>
    <message>
        <source>Select object, then drag to revolve object around its internal center</source>
        <translation>Objekt auswählen, dann ziehen, um es um seinen Mittelpunkt zu drehen</translation>
    </message>
    <message>
        <source>Hold down Shift key to constrain rotation;  best for text objects</source>
        <translation>Umschalttaste gedrückt halten, um die Drehung einzuschränken;  am besten für Textobjekte</translation>
    </message>
    <message>
        <source>Select object, then drag to tilt or swivel object</source>
        <translation>Objekt auswählen, dann ziehen, um es zu kippen oder zu schwenken</translation>
    </message>
    <message>
        <source>Hold down Shift key to constrain spin to a single axis</source>
        <translation>Umschalttaste gedrückt halten, um das Kippen auf eine Achse zu beschränken</translation>
    </message>
    <message>
        <source>Drag in scene to move all objects as a group</source>
        <translation>In der Szene ziehen, um alle Objekte als Gruppe zu verschieben</translation>
    </message>
    <message>
        <source>Drag to move all objects as a group</source>
        <translation>Ziehen, um alle Objekte als Gruppe zu verschieben</translation>
    </message>
    <message>
        <source>Select object, then drag up or down to change object's size</source>
        <translation>Objekt auswählen, dann nach oben oder unten ziehen, um seine Größe zu ändern</translation>
    </message>
    <message>
        <source>Hold down Shift key to resize object's height and width independently</source>
        <translation>Umschalttaste gedrückt halten, um Höhe und Breite des Objekts unabhängig zu ändern</translation>
    </message>
    <message>
        <source>Select object, then drag to change object's depth</source>
        <translation>Objekt auswählen, dann ziehen, um seine Tiefe zu ändern</translation>
    </message>
    <message>
        <source>Drag to change object's depth</source>
        <translation>Ziehen, um die Tiefe des Objekts zu ändern</translation>
    </message>
    <message>
        <source>Drag to change object's height and width independently</source>
        <translation>Ziehen, um Höhe und Breite des Objekts unabhängig zu ändern</translation>
    </message>
    <message>
        <source>Select spotlight, then drag to move;  use Color tab to adjust color and intensity</source>
        <translation>Spotlicht auswählen, dann ziehen, um es zu verschieben;  Farbe und Intensität im Register Farbe einstellen</translation>
    </message>
    <message>
        <source>Drag to move spotlight</source>
        <translation>Ziehen, um das Spotlicht zu verschieben</translation>
    </message>
    <message>
        <source>Hint
Use the sliders to change the shape of your scene. Check &quot;Scale to frame&quot; to make the scene the same shape as the main window.</source>
        <translation>Hinweis
Ändern Sie mit den Reglern die Form Ihrer Szene. Aktivieren Sie &quot;An Rahmen anpassen&quot;, damit die Szene dieselbe Form wie das Hauptfenster hat.</translation>
    </message>
    <message>
        <source>Main Scene Window
Main Scene Window</source>
        <translation>Hauptszenenfenster
Hauptszenenfenster</translation>
    </message>
    <message>
        <source>The command could not be carried out.</source>
        <translation>Der Befehl konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>What would you like to do today?</source>
        <translation>Was möchten Sie heute tun?</translation>
    </message>
    <message>
        <source>Select a 3D Instant Scene category.</source>
        <translation>Wählen Sie eine Kategorie für die 3D-Sofortszene.</translation>
    </message>
    <message>
        <source>Orvia was unable to locate the Wizard Templates.&#xd;It is recommended that you re-install Orvia.</source>
        <translation>Orvia konnte die Assistentenvorlagen nicht finden.&#xd;Es wird empfohlen, Orvia neu zu installieren.</translation>
    </message>
    <message>
        <source>Select a 3D Text Effect category.</source>
        <translation>Wählen Sie eine Kategorie für den 3D-Texteffekt.</translation>
    </message>
    <message>
        <source>Now select a Text Effect.</source>
        <translation>Wählen Sie nun einen Texteffekt.</translation>
    </message>
    <message>
        <source>Now select an Instant Scene.</source>
        <translation>Wählen Sie nun eine Sofortszene.</translation>
    </message>
    <message>
        <source>Hint
Each text effect is a finished title: pick one, then type your own words on the next page.</source>
        <translation>Hinweis
Jeder Texteffekt ist ein fertiger Titel: Wählen Sie einen und geben Sie auf der nächsten Seite Ihre eigenen Worte ein.</translation>
    </message>
    <message>
        <source>Hint
Each instant scene is a finished scene with its lights, backdrop and solids: pick one, then type your own words on the next page.</source>
        <translation>Hinweis
Jede Sofortszene ist eine fertige Szene mit Lichtern, Hintergrund und Körpern: Wählen Sie eine und geben Sie auf der nächsten Seite Ihre eigenen Worte ein.</translation>
    </message>
    <message>
        <source>Hint
Replace the sample text with your own.  For best results make the length of your text similar to the sample.</source>
        <translation>Hinweis
Ersetzen Sie den Beispieltext durch Ihren eigenen.  Am besten wird Ihr Text etwa so lang wie das Beispiel.</translation>
    </message>
    <message>
        <source>Hint
%1</source>
        <translation>Hinweis
%1</translation>
    </message>
    <message>
        <source>Hint
Select one of your recent scenes and click Finish to open it or click Browse to open any other scene.</source>
        <translation>Hinweis
Wählen Sie eine Ihrer zuletzt verwendeten Szenen und klicken Sie auf Fertig stellen, um sie zu öffnen, oder auf Durchsuchen, um eine andere Szene zu öffnen.</translation>
    </message>
    <message>
        <source>The Startup Wizard was unable to insert a text object into the scene.</source>
        <translation>Der Startassistent konnte kein Textobjekt in die Szene einfügen.</translation>
    </message>
    <message>
        <source>Enter the new text here.</source>
        <translation>Geben Sie hier den neuen Text ein.</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>The Wizard was unable to create the new document.</source>
        <translation>Der Assistent konnte das neue Dokument nicht erstellen.</translation>
    </message>
    <message>
        <source>Document must be saved</source>
        <translation>Das Dokument muss gespeichert werden</translation>
    </message>
    <message>
        <source>Enter a description of the scene.</source>
        <translation>Geben Sie eine Beschreibung der Szene ein.</translation>
    </message>
    <message>
        <source>Add Wizard Questions</source>
        <translation>Assistentenfragen hinzufügen</translation>
    </message>
    <message>
        <source>Document has been changed.&#xd;Please save again.</source>
        <translation>Das Dokument wurde geändert.&#xd;Bitte speichern Sie es erneut.</translation>
    </message>
    <message>
        <source>Orvia is creating your work...</source>
        <translation>Orvia erstellt Ihr Werk...</translation>
    </message>
    <message>
        <source>Start with an empty scene</source>
        <translation>Mit einer leeren Szene beginnen</translation>
    </message>
    <message>
        <source>Make a 3D text effect</source>
        <translation>Einen 3D-Texteffekt erstellen</translation>
    </message>
    <message>
        <source>Make an instant scene</source>
        <translation>Eine Sofortszene erstellen</translation>
    </message>
    <message>
        <source>Open an existing scene</source>
        <translation>Eine vorhandene Szene öffnen</translation>
    </message>
    <message>
        <source>Scene Creation Wizard</source>
        <translation>Assistent zur Szenenerstellung</translation>
    </message>
    <message>
        <source>Unable to load wizard file.</source>
        <translation>Die Assistentendatei kann nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Model...</source>
        <translation>&amp;Modell exportieren...</translation>
    </message>
    <message>
        <source>Export Anima&amp;tion...</source>
        <translation>Anima&amp;tion exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>S&amp;cene Setup...</source>
        <translation>S&amp;zene einrichten...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>CreateWizard</source>
        <translation>CreateWizard</translation>
    </message>
    <message>
        <source>&amp;Update	Ctrl+U</source>
        <translation>&amp;Aktualisieren	Ctrl+U</translation>
    </message>
    <message>
        <source>Save Copy &amp;As...</source>
        <translation>&amp;Kopie speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>R&amp;edo	Ctrl+E</source>
        <translation>&amp;Wiederholen	Ctrl+E</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Startup Wizard</source>
        <translation>&amp;Startassistent</translation>
    </message>
    <message>
        <source>&amp;Wireframe Editing</source>
        <translation>&amp;Drahtgitter-Bearbeitung</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>Symbol&amp;leisten</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;HintLine</source>
        <translation>&amp;Hinweiszeile</translation>
    </message>
    <message>
        <source>T&amp;abs</source>
        <translation>&amp;Register</translation>
    </message>
    <message>
        <source>&amp;Object Draw Style</source>
        <translation>&amp;Objektdarstellung</translation>
    </message>
    <message>
        <source>&amp;Filled</source>
        <translation>&amp;Gefüllt</translation>
    </message>
    <message>
        <source>W&amp;ireframe</source>
        <translation>&amp;Drahtgitter</translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <source>OLE Render &amp;Quality...</source>
        <translation>OLE-Render&amp;qualität...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation>&amp;Hilfe-Inhalt</translation>
    </message>
    <message>
        <source>&amp;Walkthrough</source>
        <translation>&amp;Rundgang</translation>
    </message>
    <message>
        <source>&amp;About Orvia...</source>
        <translation>Ü&amp;ber Orvia...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>%1 braucht eine ganze Zahl, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 must be %2 to %3, not %4</source>
        <translation>%1 muss zwischen %2 und %3 liegen, nicht %4</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>%1 muss eines von %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>es fehlt %1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>%1 needs a colour as RRGGBB, not &quot;%2&quot;</source>
        <translation>%1 braucht eine Farbe als RRGGBB, nicht „%2“</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a true or false</source>
        <translation>ein true oder false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Feld</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>erwartet: %1, gefunden: %2</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>the number %1 is out of the range of a float</source>
        <translation>die Zahl %1 liegt außerhalb des Bereichs eines float</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>expected an integer, found %1</source>
        <translation>erwartet: eine ganze Zahl, gefunden: %1</translation>
    </message>
    <message>
        <source>the number %1 is outside %2 to %3</source>
        <translation>die Zahl %1 liegt außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>erwartet: ein Objekt</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>holds a value that is not a number</source>
        <translation>enthält einen Wert, der keine Zahl ist</translation>
    </message>
    <message>
        <source>expected %1 numbers, found %2</source>
        <translation>erwartet: %1 Zahlen, gefunden: %2</translation>
    </message>
    <message>
        <source>expected [width, height]</source>
        <translation>erwartet: [width, height]</translation>
    </message>
    <message>
        <source>more than %1 points</source>
        <translation>mehr als %1 Punkte</translation>
    </message>
    <message>
        <source>an object needs a &quot;class&quot; or a &quot;type&quot;</source>
        <translation>ein Objekt braucht &quot;class&quot; oder &quot;type&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a class of scene objects</source>
        <translation>&quot;%1&quot; ist keine Klasse von Szenenobjekten</translation>
    </message>
    <message>
        <source>the class has type %1</source>
        <translation>die Klasse hat den Typ %1</translation>
    </message>
    <message>
        <source>type %1 is not a kind of object</source>
        <translation>Typ %1 ist keine Objektart</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>ein leerer Dateiname</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>das Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>the picture %1 could not be loaded</source>
        <translation>das Bild %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>a scene has %1 spotlights</source>
        <translation>eine Szene hat %1 Spotlichter</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>standard input holds more than %1 bytes</source>
        <translation>die Standardeingabe enthält mehr als %1 Bytes</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>die Standardeingabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>standard input: %1</source>
        <translation>Standardeingabe: %1</translation>
    </message>
    <message>
        <source>warning: standard input: %1</source>
        <translation>Warnung: Standardeingabe: %1</translation>
    </message>
    <message>
        <source>warning: %1: %2</source>
        <translation>Warnung: %1: %2</translation>
    </message>
    <message>
        <source>cannot write the document: %1</source>
        <translation>das Dokument kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>Try 'orvia-cli %1 --help'.</source>
        <translation>Mehr dazu: 'orvia-cli %1 --help'.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>cannot tell the picture format from &quot;%1&quot;; give --format</source>
        <translation>aus „%1“ geht kein Bildformat hervor; geben Sie --format an</translation>
    </message>
    <message>
        <source>warning: %1 keeps no transparency; --transparent is ignored (PNG, TIFF and GIF keep it)</source>
        <translation>Warnung: %1 kennt keine Transparenz; --transparent wird übergangen (PNG, TIFF und GIF kennen sie)</translation>
    </message>
    <message>
        <source>nothing of the text %1 can be drawn: no installed font has any of its characters</source>
        <translation>vom Text %1 kann nichts gezeichnet werden: keine installierte Schrift hat eines seiner Zeichen</translation>
    </message>
    <message>
        <source>warning: the font %1 is not installed; %2 is drawn instead</source>
        <translation>Warnung: die Schrift %1 ist nicht installiert; stattdessen wird %2 gezeichnet</translation>
    </message>
    <message>
        <source>warning: %1 has no %2 of the text %3; they are drawn in %4</source>
        <translation>Warnung: %1 hat kein %2 des Textes %3; diese Zeichen werden in %4 gezeichnet</translation>
    </message>
    <message>
        <source>warning: %1 cannot draw %2 of the text %3, nor can any other installed font; they are left out</source>
        <translation>Warnung: %1 kann %2 des Textes %3 nicht zeichnen, auch keine andere installierte Schrift; diese Zeichen fallen weg</translation>
    </message>
    <message>
        <source>give the picture's size with --width W, --height H or both</source>
        <translation>geben Sie die Bildgröße mit --width W, --height H oder beiden an</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the document file (FILE.orv)</source>
        <translation>die Dokumentdatei (FILE.orv)</translation>
    </message>
    <message>
        <source>OUT is the document itself</source>
        <translation>OUT ist das Dokument selbst</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the scene file (SCENE.json)</source>
        <translation>die Szenendatei (SCENE.json)</translation>
    </message>
    <message>
        <source>missing -o OUT.orv</source>
        <translation>es fehlt -o OUT.orv</translation>
    </message>
    <message>
        <source>OUT.orv is the scene file itself</source>
        <translation>OUT.orv ist die Szenendatei selbst</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>der Text</translation>
    </message>
    <message>
        <source>missing -o OUT</source>
        <translation>es fehlt -o OUT</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>der Text ist leer</translation>
    </message>
    <message>
        <source>OUT must end in .orv or a picture extension, not &quot;%1&quot;; or give --format</source>
        <translation>OUT muss auf .orv oder eine Bildendung enden, nicht „%1“; oder geben Sie --format an</translation>
    </message>
    <message>
        <source>the document file and the picture file (FILE.orv OUT)</source>
        <translation>die Dokumentdatei und die Bilddatei (FILE.orv OUT)</translation>
    </message>
    <message>
        <source>--passes takes 1 or 4</source>
        <translation>--passes nimmt 1 oder 4</translation>
    </message>
    <message>
        <source>--aa-background goes with --transparent</source>
        <translation>--aa-background gehört zu --transparent</translation>
    </message>
    <message>
        <source>warning: %1 x %2 has other proportions than the scene's; the picture is stretched to them (--no-keep-aspect frames the scene for that size instead)</source>
        <translation>Warnung: %1 x %2 hat andere Proportionen als die Szene; das Bild wird auf sie gedehnt (--no-keep-aspect richtet stattdessen die Szene auf diese Größe ein)</translation>
    </message>
    <message>
        <source>--height-mm takes millimetres from 1 to 10000</source>
        <translation>--height-mm nimmt Millimeter von 1 bis 10000</translation>
    </message>
    <message>
        <source>the document file and the model file (FILE.orv OUT)</source>
        <translation>die Dokumentdatei und die Modelldatei (FILE.orv OUT)</translation>
    </message>
    <message>
        <source>a model is written to a file, not to standard output</source>
        <translation>ein Modell wird in eine Datei geschrieben, nicht in die Standardausgabe</translation>
    </message>
    <message>
        <source>--format takes glb, gltf, stl, 3mf or obj</source>
        <translation>--format nimmt glb, gltf, stl, 3mf oder obj</translation>
    </message>
    <message>
        <source>OUT's suffix names no model type: give --format glb, gltf, stl, 3mf or obj</source>
        <translation>die Endung von OUT nennt keinen Modelltyp: geben Sie --format glb, gltf, stl, 3mf oder obj an</translation>
    </message>
    <message>
        <source>warning: --height-mm applies to stl and 3mf only</source>
        <translation>Warnung: --height-mm gilt nur für stl und 3mf</translation>
    </message>
    <message>
        <source>warning: left out, no counterpart in a model file: %1</source>
        <translation>Warnung: weggelassen, in einer Modelldatei ohne Gegenstück: %1</translation>
    </message>
    <message>
        <source>warning: not a closed solid: %1</source>
        <translation>Warnung: kein geschlossener Körper: %1</translation>
    </message>
    <message>
        <source>--seconds takes a length above 0 and up to 60</source>
        <translation>--seconds nimmt eine Dauer über 0 und bis 60</translation>
    </message>
    <message>
        <source>the document file and the animation file (FILE.orv OUT)</source>
        <translation>die Dokumentdatei und die Animationsdatei (FILE.orv OUT)</translation>
    </message>
    <message>
        <source>an animation is written to a file, not to standard output</source>
        <translation>eine Animation wird in eine Datei geschrieben, nicht in die Standardausgabe</translation>
    </message>
    <message>
        <source>--format takes gif, webp, mp4 or png</source>
        <translation>--format nimmt gif, webp, mp4 oder png</translation>
    </message>
    <message>
        <source>cannot tell the animation type from &quot;%1&quot;; give --format</source>
        <translation>aus „%1“ geht kein Animationstyp hervor; geben Sie --format an</translation>
    </message>
    <message>
        <source>--motion takes turntable, rock or fly-in</source>
        <translation>--motion nimmt turntable, rock oder fly-in</translation>
    </message>
    <message>
        <source>that makes more than 1000 frames: fewer seconds or frames per second</source>
        <translation>das ergibt mehr als 1000 Bilder: weniger Sekunden oder Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>an MP4 keeps no transparency; --transparent goes with gif, webp or png</source>
        <translation>ein MP4 kennt keine Transparenz; --transparent gehört zu gif, webp oder png</translation>
    </message>
    <message>
        <source>--lossless goes with WebP</source>
        <translation>--lossless gehört zu WebP</translation>
    </message>
    <message>
        <source>--selection-only: nothing is selected in the document</source>
        <translation>--selection-only: im Dokument ist nichts ausgewählt</translation>
    </message>
    <message>
        <source>warning: an MP4 takes even sizes; %1 x %2 is written as %3 x %4</source>
        <translation>Warnung: ein MP4 braucht gerade Maße; %1 x %2 wird als %3 x %4 geschrieben</translation>
    </message>
    <message>
        <source>frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>the document file and the picture file (FILE.orv OUT.png)</source>
        <translation>die Dokumentdatei und die Bilddatei (FILE.orv OUT.png)</translation>
    </message>
    <message>
        <source>OUT.png is the document itself</source>
        <translation>OUT.png ist das Dokument selbst</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>Try 'orvia-cli --help'.</source>
        <translation>Mehr dazu: 'orvia-cli --help'.</translation>
    </message>
    <message>
        <source>%1 holds no preview picture (it is not an Orvia document, or none is stored)</source>
        <translation>%1 enthält kein Vorschaubild (es ist kein Orvia-Dokument, oder keines ist gespeichert)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>offscreen rendering is not available to draw the scene</source>
        <translation>das Rendern außerhalb des Bildschirms steht zum Zeichnen der Szene nicht zur Verfügung</translation>
    </message>
    <message>
        <source>the scene cannot be drawn</source>
        <translation>die Szene kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the scene cannot be drawn: %1</source>
        <translation>die Szene kann nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>thumbnail reads a named file, not - (standard input)</source>
        <translation>thumbnail liest eine benannte Datei, nicht - (die Standardeingabe)</translation>
    </message>
    <message>
        <source>cannot scale the preview picture: %1</source>
        <translation>das Vorschaubild kann nicht skaliert werden: %1</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>field %1 is not UTF-8 text</source>
        <translation>Feld %1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>text after the closing quote of field %1</source>
        <translation>Text nach dem schließenden Anführungszeichen von Feld %1</translation>
    </message>
    <message>
        <source>the document must be a JSON object</source>
        <translation>das Dokument muss ein JSON-Objekt sein</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <translation>%1: unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>the text is larger than %1 bytes</source>
        <translation>der Text ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>unerwarteter Text nach dem Wert</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>expected '%1'</source>
        <translation>erwartet: '%1'</translation>
    </message>
    <message>
        <source>unexpected character</source>
        <translation>unerwartetes Zeichen</translation>
    </message>
    <message>
        <source>the text ends where a value was expected</source>
        <translation>der Text endet, wo ein Wert erwartet wurde</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice</source>
        <translation>der Schlüssel &quot;%1&quot; ist zweimal angegeben</translation>
    </message>
    <message>
        <source>expected a digit</source>
        <translation>erwartet: eine Ziffer</translation>
    </message>
    <message>
        <source>expected a digit after the decimal point</source>
        <translation>erwartet: eine Ziffer nach dem Dezimalpunkt</translation>
    </message>
    <message>
        <source>expected a digit in the exponent</source>
        <translation>erwartet: eine Ziffer im Exponenten</translation>
    </message>
    <message>
        <source>number too long</source>
        <translation>Zahl zu lang</translation>
    </message>
    <message>
        <source>expected four hexadecimal digits after \u</source>
        <translation>erwartet: vier Hexadezimalziffern nach \u</translation>
    </message>
    <message>
        <source>unknown escape</source>
        <translation>unbekannte Escape-Sequenz</translation>
    </message>
    <message>
        <source>a low surrogate without a high one</source>
        <translation>ein unteres Surrogat ohne oberes</translation>
    </message>
    <message>
        <source>a high surrogate without a low one</source>
        <translation>ein oberes Surrogat ohne unteres</translation>
    </message>
    <message>
        <source>the text ends inside a string</source>
        <translation>der Text endet in einer Zeichenkette</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>ein Steuerzeichen in einer Zeichenkette</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8</source>
        <translation>Bytes, die kein UTF-8 sind</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; names no question of the template</source>
        <translation>die Spalte „%1“ nennt keine Frage der Vorlage</translation>
    </message>
    <message>
        <source>two columns name question %1</source>
        <translation>zwei Spalten nennen Frage %1</translation>
    </message>
    <message>
        <source>the name pattern must be a plain file name (no folders)</source>
        <translation>das Namensmuster muss ein schlichter Dateiname sein (ohne Ordner)</translation>
    </message>
    <message>
        <source>the name pattern is too long</source>
        <translation>das Namensmuster ist zu lang</translation>
    </message>
    <message>
        <source>the name pattern uses a placeholder other than {row}, {line} and {1} to {%1}</source>
        <translation>das Namensmuster verwendet einen anderen Platzhalter als {row}, {line} und {1} bis {%1}</translation>
    </message>
    <message>
        <source>the name pattern must not start with &quot;.&quot;</source>
        <translation>das Namensmuster darf nicht mit &quot;.&quot; beginnen</translation>
    </message>
    <message>
        <source>the worker rendering it stopped on signal %1 (%2)</source>
        <translation>der Arbeitsprozess, der sie renderte, endete durch Signal %1 (%2)</translation>
    </message>
    <message>
        <source>the worker rendering it stopped (exit status %1)</source>
        <translation>der Arbeitsprozess, der sie renderte, endete (Exit-Status %1)</translation>
    </message>
    <message>
        <source>the template's scene %1: %2</source>
        <translation>die Szene der Vorlage %1: %2</translation>
    </message>
    <message>
        <source>%1: no header row</source>
        <translation>%1: keine Kopfzeile</translation>
    </message>
    <message>
        <source>%1: line 1: %2</source>
        <translation>%1: Zeile 1: %2</translation>
    </message>
    <message>
        <source>the template and the answers (TEMPLATE.3DW ANSWERS.csv)</source>
        <translation>die Vorlage und die Antworten (TEMPLATE.3DW ANSWERS.csv)</translation>
    </message>
    <message>
        <source>missing -o FOLDER</source>
        <translation>es fehlt -o FOLDER</translation>
    </message>
    <message>
        <source>--shard takes K/N with 0 &lt;= K &lt; N, not &quot;%1&quot;</source>
        <translation>--shard nimmt K/N mit 0 &lt;= K &lt; N, nicht „%1“</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>row %1/%2 (line %3): </source>
        <translation>Zeile %1/%2 (Textzeile %3): </translation>
    </message>
    <message>
        <source>%1 fields, the header names %2</source>
        <translation>%1 Felder, die Kopfzeile nennt %2</translation>
    </message>
    <message>
        <source>the file name %1 is already taken by an earlier row</source>
        <translation>der Dateiname %1 ist schon von einer früheren Zeile vergeben</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>empty, skipped</source>
        <translation>leer, übersprungen</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>not made: %1</source>
        <translation>nicht erstellt: %1</translation>
    </message>
    <message>
        <source>1 picture made</source>
        <translation>1 Bild erstellt</translation>
    </message>
    <message>
        <source>%1 pictures made</source>
        <translation>%1 Bilder erstellt</translation>
    </message>
    <message>
        <source>, 1 row not made</source>
        <translation>, 1 Zeile nicht erstellt</translation>
    </message>
    <message>
        <source>, %1 rows not made</source>
        <translation>, %1 Zeilen nicht erstellt</translation>
    </message>
    <message>
        <source>1 row could not be filled</source>
        <translation>1 Zeile konnte nicht ausgefüllt werden</translation>
    </message>
    <message>
        <source>%1 rows could not be filled</source>
        <translation>%1 Zeilen konnten nicht ausgefüllt werden</translation>
    </message>
    <message>
        <source>object %1 is not a text object</source>
        <translation>Objekt %1 ist kein Textobjekt</translation>
    </message>
    <message>
        <source>give the document and the description (FILE.orv DESCRIPTION [PROMPT=TARGETS ...])</source>
        <translation>geben Sie das Dokument und die Beschreibung an (FILE.orv DESCRIPTION [PROMPT=TARGETS ...])</translation>
    </message>
    <message>
        <source>the template %1 would be written over the document itself</source>
        <translation>die Vorlage %1 würde das Dokument selbst überschreiben</translation>
    </message>
    <message>
        <source>a question is PROMPT=TARGETS, not &quot;%1&quot;</source>
        <translation>eine Frage ist PROMPT=TARGETS, nicht „%1“</translation>
    </message>
    <message>
        <source>no text object is named &quot;%1&quot;</source>
        <translation>kein Textobjekt heißt „%1“</translation>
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
        <translation>Aufruf: orvia-cli BEFEHL [ARGUMENTE]

Erstellt, liest und rendert Orvia-Szenen (.orv) ohne Fenster.

Befehle:
  dump FILE.orv [-o OUT.json]   das Dokument als JSON ausgeben
  build SCENE.json -o OUT.orv   ein Dokument aus JSON in der Form erstellen, die dump ausgibt
  title TEXT -o OUT             ein neues Dokument mit einem 3D-Text, gespeichert oder exportiert
  export FILE.orv OUT --width W|--height H   die Szene als Bilddatei exportieren
  export-model FILE.orv OUT     die Szene als 3D-Modell exportieren (glb, gltf, stl, 3mf, obj)
  animate FILE.orv OUT          ein drehender oder heranfliegender Titel als GIF, WebP, MP4 oder PNG-Bilder
  render FILE.orv OUT.png       das eingebettete Bild des Dokuments zeichnen
  thumbnail FILE.orv OUT.png    die gespeicherte Vorschau des Dokuments als Miniatur
  merge TEMPLATE.3DW ANSWERS.csv -o FOLDER   ein Bild je CSV-Zeile aus einer Assistentenvorlage
  make-template FILE.orv DESCRIPTION [PROMPT=TARGETS ...]   FILE.3DW neben FILE.orv erstellen

'orvia-cli BEFEHL --help' (oder -h) erklärt einen Befehl; 'orvia-cli --version' (oder -V)
gibt die Version aus. Jeder Befehl, der schreibt, nimmt seine Ausgabe als -o OUT; export,
export-model, animate, render und thumbnail nehmen sie auch als letztes Argument. Jeder Befehl
nimmt --quiet, das die Meldungen über Erfolg und Fortschritt weglässt (Warnungen und Fehler
bleiben). Der Dateiname - liest die Standardeingabe (FILE.orv, SCENE.json) oder schreibt die
Standardausgabe (OUT; ein dorthin geschriebenes Bild braucht --format) bei dump, build, title,
export und render; thumbnail schreibt bei - die Standardausgabe, liest aber eine benannte Datei;
export-model, animate, merge und make-template nehmen nur benannte Dateien.

Meldungen gehen in die Standardfehlerausgabe. Exit-Status: 0 Erfolg; 1 die Arbeit schlug fehl
(zum Beispiel „Datei kann nicht exportiert werden“, oder ein Ergebnis, das die Standardausgabe
nicht aufnehmen konnte); 2 falsche Argumente oder eine Eingabedatei, die sich nicht lesen lässt.
Von einem Signal beendet (Strg+C, ein kill), entfernt es zuerst die halb geschriebene Datei einer
Speicherung.
Ein neues Dokument (build, title) hat die Vorgaben des Programms, gleich welche Einstellungen der
Benutzer hat.

Beispiele:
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
        <translation>Aufruf: orvia-cli dump FILE.orv [--compact] [-o OUT.json]

Gibt das Dokument als JSON in der Standardausgabe aus (eingerückt, oder mit --compact in einer
Zeile), oder schreibt es mit -o nach OUT.json. FILE.orv darf - für die Standardeingabe sein.
Die Schlüssel sind snake_case und bleiben stabil; Vektoren und Farben sind Zahlenfelder, Schalter
sind 0 oder 1, Bildgrößen sind [Breite, Höhe] oder null. Zahlen erscheinen in der kürzesten Form,
die wieder den gespeicherten float ergibt; ein Dokument mit einem Wert, der keine Zahl ist, wird
als beschädigt abgewiesen. Texte erscheinen als UTF-8, ob in Windows-1252 oder als markiertes
UTF-8 gespeichert.

  version, extent [w, h] (Hundertstel Millimeter), embedded_resolution,
  embedded_antialias, preview [w, h] oder null,
  scene: version, bounds [[min], [max]], backdrop_colour, backdrop_picture,
    camera {position, orientation {axis, angle}, height_angle, lens, near, far,
            focal_distance},
    floodlight {on, intensity, level, direction, colour},
    spotlights [{location, direction, colour, on, intensity, cut_off_angle}],
    handle (ob ein Griff eines Spotlichts gespeichert ist),
    objects [...] in ihrer Reihenfolge, jedes mit
      class, type, name, transform {translation, scale, rotation {axis, angle}, centre},
      colour, material {ambient, emissive, diffuse, specular, shininess, transparency},
      complexity, draw_style, texture {on, scale [s, t], quality, picture},
      und den eigenen Feldern seiner Klasse:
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
        <translation>Aufruf: orvia-cli build SCENE.json -o OUT.orv

Erstellt ein neues Dokument aus JSON in der Form, die 'dump' ausgibt, und speichert es; dump des
Ergebnisses gibt zurück, was verlangt war. SCENE.json darf - für die Standardeingabe sein, OUT.orv
- für die Standardausgabe. Jeder Schlüssel darf fehlen:
  - ein fehlender Schlüssel des Dokuments behält den Wert des neuen Dokuments (extent [3000, 3000],
    embedded_resolution 96, embedded_antialias 4);
  - fehlende Schlüssel der Szene behalten Kamera, Flutlicht, Spotlichter und Hintergrund der neuen
    Szene; &quot;spotlights&quot; muss die drei Spotlichter der Szene der Reihe nach aufführen, jedes teilweise;
  - jedes Objekt braucht &quot;class&quot; (z. B. &quot;C3DCube&quot;) oder &quot;type&quot; (z. B. 10). Es beginnt so, wie das
    Programm diese Art Objekt einfügt (die Körper der Einfügen-Befehle mit ihren Maßen, Drehung und
    Größe normalisiert; ein Text so, wie das Text-Fenster ihn einfügt; der Boden (type 13)
    vergrößert und abgesenkt) und übernimmt dann die angegebenen Werte. Teilweise Objekte für
    transform, material und texture ändern nur die angegebenen Schlüssel.
Schlüssel, die aus anderen folgen, werden angenommen und nicht angewandt: &quot;version&quot;, &quot;preview&quot;,
&quot;bounds&quot;, &quot;handle&quot;, die &quot;profile_points&quot; eines Textes (bevel_type, depth und bevel_depth ergeben
sie) und der &quot;vertex_count&quot; eines Torus oder einer Halbkugel (segments ergibt ihn). Unbekannte
Schlüssel werden abgewiesen.

Bilder: die &quot;picture&quot; einer Textur und das &quot;backdrop_picture&quot; der Szene nehmen
  null                     kein Bild
  [width, height]          ein schlichtes weißes Bild dieser Größe (was dump ausgibt)
  &quot;file.png&quot;               eine Bilddatei (BMP, GIF, JPG, PCX, TGA, TIF, WMF, PNG)
  {&quot;file&quot;: &quot;file.png&quot;}     dasselbe
Relative Dateinamen werden neben SCENE.json gesucht. Texturen sind auf 512 Pixel je Seite
begrenzt, wie beim Texturimport des Programms; eine Textur erscheint nur mit &quot;on&quot;: 1 (ein Bild,
das nicht gezeigt wird, wird nicht gespeichert). Die &quot;model_file&quot; eines Modells wird als ihr
Dateiname gespeichert.

Beispiel:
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
        <translation>Aufruf: orvia-cli title TEXT -o OUT [OPTIONEN]

Ein neues Dokument mit einem 3D-Text, eingefügt, wie Übernehmen im Text-Fenster ihn einfügt
(zentriert, etwas gedreht, 13 Einheiten breit), und geändert, wie die Fenster ihn ändern würden.
Endet OUT auf .orv, wird das Dokument gespeichert; jede Bildendung (bmp, gif, jpg, pcx, tga, tif,
wmf, png) exportiert sein Bild mit 24 Bit (256 Farben bei GIF). OUT - schreibt in die
Standardausgabe und braucht --format. Ein Zeilenumbruch in TEXT beginnt eine neue Zeile. Vor einer
nicht installierten Schrift, vor Zeichen, die ihr fehlen (in einer anderen installierten Schrift
gezeichnet, die die Warnung nennt), und vor Zeichen, die keine installierte Schrift hat
(weggelassen), wird in der Standardfehlerausgabe gewarnt; ein Text, von dem nichts gezeichnet
werden kann, schlägt fehl (Exit-Status 1).

  --format F           orv, bmp, gif, jpg, pcx, tga, tif, wmf oder png (Vorgabe: aus OUT)

  --font NAME          die Schrift (Vorgabe Arial)
  --bold, --italic     der Schriftschnitt
  --bevel TYPE         0 keine, 1 schräg, 2 30 Grad, 3 45 Grad, 4 60 Grad,
                       5 Stufe 1, 6 Stufe 2, 7 Dreieck
  --depth N            Extrusionstiefe: N x 0,2 Einheiten, bevor der Text in der Größe
                       angepasst wird, 0 bis 1000 (Vorgabe 10)
  --bevel-depth N      Größe der Fase: N x 0,05 mal der Umriss der Fase, 0 bis 1000
                       (Vorgabe 50)
  --colour RRGGBB      die Farbe des Textes (Übernehmen im Farbe-Fenster)
  --backdrop RRGGBB    die Hintergrundfarbe
  --width W, --height H  Bildgröße, 1 bis 3000 (Vorgabe 600 x 600); eines davon gibt auch
                       der Szene diese Proportionen
  --passes 1|4         Glättungsdurchgänge des Bildes (Vorgabe 4)
  --transparent        der Hintergrund wird durchsichtig: PNG und TIFF bekommen einen echten
                       Alphakanal (32 Bit, geglättete Kanten); GIF schneidet die
                       Hintergrundfarbe aus, mit 4 Durchgängen gegen sie geglättet, mit 1 ein
                       scharfer Durchgang; BMP, JPG, PCX, TGA und WMF behalten keine
                       (mit einer Warnung übergangen)
  --dpi N              die im Bild vermerkte Auflösung, 1 bis 65535 (Vorgabe 96)
--passes, --transparent und --dpi gelten nur für Bilder.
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
        <translation>Aufruf: orvia-cli export FILE.orv OUT --width W [--height H] [OPTIONEN]
        orvia-cli export FILE.orv OUT --height H [OPTIONEN]
        orvia-cli export FILE.orv -o OUT --width W|--height H [OPTIONEN]

Der Befehl Exportieren: rendert die Szene in voller Qualität und speichert das Bild, dann gibt er
„Datei erfolgreich exportiert“ (oder „Datei kann nicht exportiert werden“ mit Exit-Status 1) in
der Standardfehlerausgabe aus. FILE.orv darf - für die Standardeingabe sein; OUT - schreibt das
Bild in die Standardausgabe (mit --format). Vor nicht installierten Schriften, vor Zeichen, die in
einer anderen Schrift als der des Textes gezeichnet werden, und vor Zeichen, die keine Schrift
zeichnen kann, wird gewarnt; ein Text, von dem nichts gezeichnet werden kann, schlägt fehl
(Exit-Status 1).

  --width W, --height H   die Bildgröße, 1 bis 3000; eines davon ist nötig. Eines allein
                          behält die Proportionen der Szene; beide mit anderen Proportionen
                          als denen der Szene dehnen das Bild auf sie, mit einer Warnung
  --format F              bmp, gif, jpg, pcx, tga, tif, wmf oder png (Vorgabe: aus OUT)
  --depth D               16c, 256c, 256g (Graustufen), 16, 24 (Vorgabe) oder 32 Bit; die
                          Regel des Dateityps gilt: JPG hat immer 24 Bit, GIF höchstens 256c
                          (GIF ist also standardmäßig 256c), und eine Tiefe, die ein Typ nicht
                          fassen kann, wird zu 24 Bit. TIFF mit 16 wird mit 24 Bit geschrieben
  --palette P             optimized (Vorgabe) oder websafe, für 256c
  --transparent           der Hintergrund wird durchsichtig: ein PNG oder TIFF in Echtfarben
                          bekommt einen echten Alphakanal (32 Bit, geglättete Kanten); bei 256
                          Farben oder weniger wird die Hintergrundfarbe ausgeschnitten, in
                          einem Durchgang ohne Glättung gerendert, außer --aa-background ist
                          auch angegeben. BMP, JPG, PCX, TGA und WMF behalten keine
                          Transparenz: der Schalter wird mit einer Warnung übergangen
  --aa-background         mit --transparent: die Kanten gegen den Hintergrund glätten
  --no-keep-aspect        die Szene für W x H einrichten, statt sie in ihren eigenen
                          Proportionen in der Höhe H zu rendern und auf W x H zu dehnen
                          (ohne Warnung)
  --dpi N                 die im Bild vermerkte Auflösung, 1 bis 65535 (Vorgabe 96)
  --passes 1|4            Glättungsdurchgänge (Vorgabe 4, die des Befehls Exportieren); 1
                          zeichnet das Bild einmal, ohne Glättung
  -o OUT                  die Bilddatei, anstelle des letzten Arguments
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
        <translation>Aufruf: orvia-cli render FILE.orv OUT.png|-o OUT.png [--resolution DPI] [--antialias 1|4] [--format F]

Zeichnet das eingebettete Bild des Dokuments, wie ein Container es zeigen würde: die Ausdehnung
des Dokuments (Hundertstel Millimeter) auf einem Bildschirm mit 96 dpi, in der eingebetteten
Auflösung, in Schritten von 5 % verkleinert, solange es mindestens die Pixel des
Speicherbudgets hat (2.500.000 auf jedem Rechner mit mehr als 65 MB Speicher), gerendert mit der
eingebetteten Glättung. Eine Ausdehnung von 3000 x 3000 bei 96 dpi ergibt 113 x 113 Pixel,
vermerkt mit der eingebetteten Auflösung. Die Endung von OUT wählt das Format (PNG, oder jedes,
das der Export schreibt), außer --format tut es. FILE.orv darf - für die Standardeingabe sein;
OUT - schreibt das Bild in die Standardausgabe (mit --format).

  --resolution DPI   statt der eingebetteten Auflösung des Dokuments (1 bis 2400)
  --antialias 1|4    statt der eingebetteten Glättung des Dokuments
  --format F         bmp, gif, jpg, pcx, tga, tif, wmf oder png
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
        <translation>Aufruf: orvia-cli merge TEMPLATE.3DW ANSWERS.csv -o FOLDER [--format FMT]
                          [--width W] [--height H] [--passes 1|4] [--name PATTERN] [--shard K/N]
                          [--jobs N]

Erstellt in einem Lauf ein Bild je Datenzeile von ANSWERS.csv aus einer Assistentenvorlage: die
Antworten jeder Zeile kommen in die Textobjekte der Vorlage, wie der Startassistent sie einsetzt,
und die Szene wird nach FOLDER exportiert (angelegt, wenn er fehlt).

ANSWERS.csv sind kommagetrennte Werte in UTF-8 (RFC 4180: doppelte Anführungszeichen um Felder
mit Kommas, Anführungszeichen oder Zeilenumbrüchen; ein Zeilenumbruch in einem Feld beginnt eine
neue Textzeile). Ihre erste Zeile nennt die Fragen, die ihre Spalten beantworten, jede mit der
Frage selbst oder ihrer Position (1 für die erste); Fragen ohne Spalte behalten die
Beispielantwort der Vorlage.

  --format FMT      bmp, gif, jpg, pcx, tga, tif, wmf oder png (Vorgabe png)
  --width, --height die Bildgröße in Pixeln (Vorgabe 600 x 600; die Szene behält darin ihre
                    Proportionen)
  --passes 1|4      Glättungsdurchgänge (Vorgabe 4)
  --name PATTERN    die Dateinamen: {row} die Nummer der Datenzeile ab 1, {line} die
                    CSV-Zeile, in der sie beginnt, {1}, {2}, ... die Antworten dieser Zeile
                    (Vorgabe &quot;{row}&quot;); die Endung des Formats wird angehängt, wenn das Muster
                    keine hat. Antworten werden zu sicheren Namensteilen (&quot;/&quot;, &quot;\&quot;,
                    Steuerzeichen und Punkte am Anfang oder Ende werden zu &quot;_&quot;), so dass jede
                    Datei in FOLDER bleibt
  --shard K/N       nur die Zeilen erstellen, deren Nummer modulo N gleich K ist
                    (0 &lt;= K &lt; N): N Läufe mit K = 0 ... N-1 erstellen zusammen, was ein Lauf
                    erstellt (siehe das README zum Verteilen auf Rechner mit GNU parallel oder
                    einem Job-Array)
  --jobs N          die Zeilen in N Arbeitsprozessen rendern (0: einer je Prozessor;
                    Vorgabe 1); Bilder, Fortschrittszeilen und Exit-Status sind dieselben

Jede erstellte oder abgewiesene Zeile gibt eine Fortschrittszeile in der Standardfehlerausgabe
aus. Eine Zeile, die sich nicht ausfüllen lässt (ihre Felder sind beschädigt, sie hat mehr Felder
als die Kopfzeile, ein Text, den sie nennt, ist nicht in der Szene, ihr Dateiname ist von einer
früheren Zeile vergeben), wird mit ihrer CSV-Zeilennummer gemeldet, und die übrigen Zeilen werden
trotzdem erstellt; der Exit-Status ist dann 1.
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
        <translation>Aufruf: orvia-cli make-template FILE.orv DESCRIPTION [PROMPT=TARGETS ...]

Erstellt die Assistentenvorlage FILE.3DW neben dem Dokument, wie „Assistent erstellen“ es tut:
die Textobjekte der Szene werden nach ihren Positionen in der Objektliste OBJECT_0, OBJECT_1, ...
genannt, und das Dokument wird mit diesen Namen erneut gespeichert; die Vorlage bekommt eine
Vorschau der Szene von 150 Pixeln, den Dateinamen des Dokuments und DESCRIPTION (ihre Zeile in
der Liste des Assistenten). Jedes PROMPT=TARGETS fügt der Reihe nach eine Frage hinzu: TARGETS
sind Objektpositionen oder Objektnamen, mit &quot;,&quot; verbunden (&quot;1,2&quot; oder &quot;OBJECT_1,OBJECT_2&quot;); die
Beispielantwort ist der Text des ersten Ziels.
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
        <translation>Aufruf: orvia-cli thumbnail FILE.orv OUT.png|-o OUT.png [--size N]

Schreibt das Vorschaubild, das das Dokument speichert (das, welches der Öffnen-Dialog zeigt), als
PNG, auf N x N Pixel eingepasst, mit gleichbleibenden Proportionen: die Miniatur, die
Dateimanager zeigen. Nur der Kopf des Dokuments wird gelesen, und nichts wird gerendert, außer
wenn keine Vorschau gespeichert ist oder N größer als die Vorschau ist: dann wird die Szene in
dieser Größe gezeichnet. OUT.png - schreibt das PNG in die Standardausgabe; FILE.orv ist eine
benannte Datei (- wird nicht angenommen). Eine Datei, die sich nicht lesen lässt, ergibt
Exit-Status 2; eine, die kein lesbares Dokument ist (kein Orvia-Dokument oder beschädigt),
ergibt kein Bild und Exit-Status 1.

  --size N   die längere Seite der Miniatur in Pixeln, 1 bis 1024 (Vorgabe 128)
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
        <translation>Aufruf: orvia-cli export-model FILE.orv OUT|-o OUT [--format F] [--height-mm H] [--selection-only]

Exportiert die Szene als 3D-Modell und gibt „Datei erfolgreich exportiert“ in der
Standardfehlerausgabe aus (Exit-Status 1 und den Grund, wenn die Datei nicht geschrieben werden
kann), mit Fortschrittszeilen unterwegs. FILE.orv darf - für die Standardeingabe sein; OUT ist
eine Datei.

  --format F          glb (binäres glTF), gltf (glTF mit seinen Daten darin), stl (binär),
                      3mf oder obj (mit einer .mtl-Datei gleichen Namens daneben);
                      Vorgabe: aus der Endung von OUT
  --height-mm H       stl und 3mf: die Höhe des Modells in Millimetern, 1 bis 10000
                      (Vorgabe 50); oben in der Szene ist oben im Drucker, und das Modell
                      steht auf dem Druckbett
  --selection-only    nur das im Dokument ausgewählte Objekt

glTF behält jedes Objekt mit seiner Lage, seinen Farben, Glanz, Transparenz und Textur, die
Kamera, die Spotlichter und das Flutlicht, die an sind, und die Hintergrundfarbe. STL und 3MF
enthalten einen geschlossenen Körper je Objekt, ohne Boden und Hintergrund; 3MF behält die Farbe
jedes Objekts. OBJ enthält die Netze, ihre Farben und ihre Texturen (der Name von OUT mit
-texture1.png... daneben). Was ein Modell in der Szene enthält, das diese Dateien nicht tragen
können (Linien, Punkte, Klänge, Skripte...), wird in einer Warnung genannt, und der Export geht
weiter.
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
        <translation>Aufruf: orvia-cli animate FILE.orv OUT|-o OUT [--format gif|webp|mp4|png] [--motion M]
        [--seconds S] [--fps N] [--width W] [--height H] [--passes N] [--selection-only]
        [--transparent] [--lossless]

Schreibt einen bewegten Titel: die Kamera fährt um die Szene, und jedes Bild ist der Einzelbild-
Export dieser Kamera, geglättet. Gibt eine Fortschrittszeile je Bild in der Standardfehlerausgabe
und eine JSON-Zusammenfassung in der Standardausgabe aus. FILE.orv darf - für die Standardeingabe
sein; OUT ist eine Datei.

  --format F        gif (ein animiertes GIF in Schleife, eine Palette für alle Bilder), webp
                    (ein animiertes WebP in Schleife, verlustbehaftet außer mit --lossless),
                    mp4 (H.264-Video, yuv420p, gerade Maße: eine ungerade Seite wird um eins
                    kleiner) oder png (nummerierte Bilder OUT-0001.png, OUT-0002.png... für
                    einen Videoschnitt); Vorgabe: aus der Endung von OUT
  --motion M        turntable (eine volle Drehung um die senkrechte Achse, die Vorgabe), rock
                    (ein Schwenk um 30 Grad nach beiden Seiten) oder fly-in (die Kamera kommt
                    von weit her zur eigenen Kamera der Szene und wird langsamer); turntable
                    und rock laufen ohne wiederholtes Bild in Schleife
  --seconds S       die Dauer, über 0 und bis 60 (Vorgabe 3)
  --fps N           Bilder pro Sekunde, 1 bis 50 (Vorgabe 12)
  --width W, --height H   die Bildgröße in Pixeln, 1 bis 3000; eines allein behält die
                    Proportionen der Szene (Vorgabe: 400 hoch)
  --passes N        Glättungsdurchgänge je Bild, 1 bis 16 (Vorgabe 4)
  --selection-only  nur das im Dokument ausgewählte Objekt drehen, um seine Mitte
  --transparent     die Hintergrundfarbe wird ausgeschnitten (GIF: die durchsichtige Farbe,
                    in einem Durchgang gezeichnet; WebP und PNG: ein Alphakanal)
  --lossless        WebP: verlustfreie Bilder (größere Dateien) statt verlustbehafteter

Beispiele:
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
        <translation>Aufruf: orvia [FILE.orv] [SCHALTER]

Öffnet das angegebene Dokument, oder ein neues, im Orvia-Fenster.

  /p FILE.orv             das Dokument auf dem Standarddrucker drucken und schließen
  /pt FILE.orv PRINTER DRIVER PORT
                          das Dokument auf diesem Drucker drucken und schließen
  /Embedding              das Dokument für ein anderes Programm bearbeiten
  /Wizard                 den Befehl „Assistent erstellen“ behalten (Vorlagen erstellen)
  /BuildLib               die eigene Galerie des Programms erstellen
  --version               die Version ausgeben und schließen
  --help                  dies ausgeben und schließen
Schalter dürfen mit - statt / beginnen. orvia-cli erstellt, liest und exportiert Dokumente
ohne Fenster.
</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Gegenlicht</translation>
    </message>
    <message>
        <source>Black Gloss</source>
        <translation>Schwarz glänzend</translation>
    </message>
    <message>
        <source>Blue Glow</source>
        <translation>Blauer Schein</translation>
    </message>
    <message>
        <source>Blue Plastic</source>
        <translation>Blauer Kunststoff</translation>
    </message>
    <message>
        <source>Bokeh Blue</source>
        <translation>Bokeh blau</translation>
    </message>
    <message>
        <source>Bokeh Gold</source>
        <translation>Bokeh gold</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Ziegel</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Brushed Steel</source>
        <translation>Gebürsteter Stahl</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Tarnmuster</translation>
    </message>
    <message>
        <source>Candy Stripes</source>
        <translation>Zuckerstreifen</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrom</translation>
    </message>
    <message>
        <source>Clear Glass</source>
        <translation>Klarglas</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Confetti</source>
        <translation>Konfetti</translation>
    </message>
    <message>
        <source>Cool Steel</source>
        <translation>Kühler Stahl</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Crate</source>
        <translation>Kiste</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Morgengrauen</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Dodecahedron</source>
        <translation>Dodekaeder</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Drama</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>Dünen</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Tanne</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>Granit</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Halbkugel</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Lava</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Leuchtturm</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>Marmor</translation>
    </message>
    <message>
        <source>Matte White</source>
        <translation>Mattweiß</translation>
    </message>
    <message>
        <source>Moonlight</source>
        <translation>Mondlicht</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Night Sky</source>
        <translation>Nachthimmel</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>Purple Haze</source>
        <translation>Violetter Dunst</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Red Plastic</source>
        <translation>Roter Kunststoff</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Ruby Glass</source>
        <translation>Rubinglas</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Schiefer</translation>
    </message>
    <message>
        <source>Snowfall</source>
        <translation>Schneefall</translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation>Schneemann</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Stadium Lights</source>
        <translation>Stadionlicht</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Bühne</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Starry Night</source>
        <translation>Sternennacht</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Studio Blue</source>
        <translation>Studio blau</translation>
    </message>
    <message>
        <source>Studio Warm</source>
        <translation>Studio warm</translation>
    </message>
    <message>
        <source>Studio White</source>
        <translation>Studio weiß</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Sunset Glow</source>
        <translation>Abendglühen</translation>
    </message>
    <message>
        <source>Sunset over Water</source>
        <translation>Abendrot am Wasser</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Theatre</source>
        <translation>Theater</translation>
    </message>
    <message>
        <source>Top Light</source>
        <translation>Oberlicht</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Torus</translation>
    </message>
    <message>
        <source>Warm Room</source>
        <translation>Warmer Raum</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
</context>
<context>
    <name>C3DOpenWizard</name>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
</context>
<context>
    <name>CAnimationExportDialog</name>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <translation>&amp;Bewegung</translation>
    </message>
    <message>
        <source>Turntable: one full turn</source>
        <translation>Drehteller: eine volle Drehung</translation>
    </message>
    <message>
        <source>Rock: a swing to either side</source>
        <translation>Wiegen: ein Schwenk nach beiden Seiten</translation>
    </message>
    <message>
        <source>Fly-in: the camera comes from far away</source>
        <translation>Anflug: die Kamera kommt von weit her</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Sekunden:</translation>
    </message>
    <message>
        <source>Length in seconds</source>
        <translation>Länge in Sekunden</translation>
    </message>
    <message>
        <source>&amp;Frames a second:</source>
        <translation>B&amp;ilder pro Sekunde:</translation>
    </message>
    <message>
        <source>Frames a second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Width (pixels):</source>
        <translation>B&amp;reite (Pixel):</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Breite in Pixeln</translation>
    </message>
    <message>
        <source>&amp;Height (pixels):</source>
        <translation>&amp;Höhe (Pixel):</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Höhe in Pixeln</translation>
    </message>
    <message>
        <source>&amp;Anti-aliasing passes:</source>
        <translation>&amp;Kantenglättung, Durchgänge:</translation>
    </message>
    <message>
        <source>Anti-aliasing passes</source>
        <translation>Durchgänge der Kantenglättung</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Turn the s&amp;elected object only</source>
        <translation>Nur das &amp;ausgewählte Objekt drehen</translation>
    </message>
    <message>
        <source>%1 frames of %2 x %3 pixels</source>
        <translation>%1 Bilder mit %2 x %3 Pixeln</translation>
    </message>
</context>
<context>
    <name>CExportDialog</name>
    <message>
        <source>&amp;16 Color</source>
        <translation>&amp;16 Farben</translation>
    </message>
    <message>
        <source>&amp;256 Color</source>
        <translation>&amp;256 Farben</translation>
    </message>
    <message>
        <source>2&amp;56 Gray </source>
        <translation>2&amp;56 Graustufen </translation>
    </message>
    <message>
        <source>1&amp;6 Bit RGB Color</source>
        <translation>1&amp;6 Bit RGB-Farbe</translation>
    </message>
    <message>
        <source>2&amp;4 Bit RGB Color</source>
        <translation>2&amp;4 Bit RGB-Farbe</translation>
    </message>
    <message>
        <source>&amp;32 Bit RGB Color</source>
        <translation>&amp;32 Bit RGB-Farbe</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Maintain Aspect Ratio</source>
        <translation>Seitenverhältnis &amp;beibehalten</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>&amp;Optimized</source>
        <translation>&amp;Optimiert</translation>
    </message>
    <message>
        <source>&amp;Web-safe</source>
        <translation>&amp;Websicher</translation>
    </message>
    <message>
        <source>GIF Options</source>
        <translation>GIF-Optionen</translation>
    </message>
    <message>
        <source>&amp;Transparent Background</source>
        <translation>&amp;Transparenter Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Anti-alias to Background</source>
        <translation>&amp;Kantenglättung zum Hintergrund</translation>
    </message>
</context>
<context>
    <name>CLibraryTabWindow</name>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>VRML Files (*.wrl);;OpenInventor Files (*.iv)</source>
        <translation>VRML-Dateien (*.wrl);;OpenInventor-Dateien (*.iv)</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.gif *.jpg *.tga *.tif)</source>
        <translation>Bilddateien (*.bmp *.gif *.jpg *.tga *.tif)</translation>
    </message>
</context>
<context>
    <name>CModelExportDialog</name>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>Size for printing</source>
        <translation>Größe für den Druck</translation>
    </message>
    <message>
        <source>&amp;Height (mm):</source>
        <translation>&amp;Höhe (mm):</translation>
    </message>
    <message>
        <source>Height in millimetres</source>
        <translation>Höhe in Millimetern</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>&amp;All objects</source>
        <translation>&amp;Alle Objekte</translation>
    </message>
    <message>
        <source>&amp;Selected object only</source>
        <translation>Nur das au&amp;sgewählte Objekt</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>CRenderQualityDialog</name>
    <message>
        <source>OLE Render Quality</source>
        <translation>OLE-Renderqualität</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;An</translation>
    </message>
</context>
<context>
    <name>CSceneSetupDialog</name>
    <message>
        <source>Scene Setup</source>
        <translation>Szene einrichten</translation>
    </message>
    <message>
        <source>Scale to frame</source>
        <translation>An Rahmen anpassen</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>Use whole numbers</source>
        <translation>Ganze Zahlen verwenden</translation>
    </message>
</context>
<context>
    <name>CStartupSheet</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CWizardQuestionsDialog</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>Gilt für</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
</TS>
