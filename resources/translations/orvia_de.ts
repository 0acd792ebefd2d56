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
        <source>Add a VRML file to the library
Add VRML Object</source>
        <translation>Eine VRML-Datei zur Bibliothek hinzufügen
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
        <source>Delete the selected VRML object from the library
Delete VRML Object</source>
        <translation>Das ausgewählte VRML-Objekt aus der Bibliothek löschen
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
