# The scenes of the shipped wizard templates, as data for make-templates. Each scene is
# the JSON that `orvia-cli build` reads, with additions make-templates takes out first: an
# object's "size" (a factor on the size the program gives a new object: a text fills 13
# units, a solid 7), "flat" (a further factor on a solid's depth), "at" (where the centre of
# its box goes) and pictures named by file (see backdrop and textured below), and the
# template's description and questions.

NAVY = [0.04, 0.06, 0.2]


def material(diffuse, specular=(0.3, 0.3, 0.3), shininess=0.3, ambient=None, emissive=(0, 0, 0), transparency=0):
    ambient = ambient or [c * 0.25 for c in diffuse]
    return {"ambient": list(ambient), "diffuse": list(diffuse), "specular": list(specular),
            "shininess": shininess, "emissive": list(emissive), "transparency": transparency}


GOLD = material([0.85, 0.62, 0.18], [1, 0.9, 0.55], 0.75, [0.3, 0.2, 0.05])
CHROME = material([0.55, 0.58, 0.62], [1, 1, 1], 0.9, [0.15, 0.15, 0.17])
COPPER = material([0.75, 0.38, 0.2], [1, 0.75, 0.6], 0.6, [0.2, 0.08, 0.04])
STONE = material([0.55, 0.53, 0.5], [0.1, 0.1, 0.1], 0.1, [0.3, 0.29, 0.27])


def plastic(rgb, shine=0.6):
    return material(rgb, [0.9, 0.9, 0.9], shine)


def neon(rgb):
    return material([c * 0.6 for c in rgb], [1, 1, 1], 0.5, [0, 0, 0], [c * 0.85 for c in rgb])


def text(t, font="Arial", at=(0, 0, 0), size=1.0, mat=None, bevel=0, depth=10, bevel_depth=50, bold=0,
         italic=0, turn=(1, 0, 0, -0.1)):
    o = {"class": "C3DText", "text": t, "font_name": font, "bold": bold, "italic": italic,
         "bevel_type": bevel, "depth": depth, "bevel_depth": bevel_depth, "size": size, "at": list(at),
         "transform": {"rotation": {"axis": list(turn[:3]), "angle": turn[3]}}}
    if mat:
        o["material"] = mat
        o["colour"] = mat["diffuse"]
    return o


def solid(cls, at=(0, 0, 0), size=1.0, mat=None, turn=(0, 1, 0, 0), flat=1.0, **fields):
    o = {"class": cls, "size": size, "at": list(at), "flat": flat,
         "transform": {"rotation": {"axis": list(turn[:3]), "angle": turn[3]}}}
    o.update(fields)
    if mat:
        o["material"] = mat
        o["colour"] = mat["diffuse"]
    return o


def floor(y=-5.0, rgb=(0.5, 0.5, 0.55), scale=18.0, tilt=-1.35):
    # Lit at a grazing angle a floor looks black; a glow of its own keeps its colour.
    mat = material(rgb, [0.8, 0.8, 0.8], 0.8, emissive=[c * 0.45 for c in rgb])
    return {"type": 13, "transform": {"translation": [0, y, 0], "scale": [scale] * 3,
                                      "rotation": {"axis": [1, 0, 0], "angle": tilt}},
            "material": mat, "colour": mat["diffuse"]}


# The spotlights stand in front of the scene, a little above and to the sides, and are aimed
# at its middle: the letters' faces take the light and their sides, which the light only
# grazes, stay darker, so a long word keeps apart from its own extrusion.
SPOT_PLACES = [(-25, 22, 60), (28, 12, 60), (0, -15, 65)]


def lights(c1, c2, c3, i=(100, 80, 70), flood=40, flood_colour=(1, 1, 1)):
    spots = []
    for colour, intensity, at in zip((c1, c2, c3), i, SPOT_PLACES):
        spots.append({"colour": list(colour), "intensity": intensity, "location": list(at),
                      "direction": [-c for c in at]})
    return {"floodlight": {"intensity": flood, "colour": list(flood_colour)}, "spotlights": spots}


def scene(backdrop, objects, camera_z=17.0, extent=(3000, 2000), **light):
    s = {"backdrop_colour": list(backdrop), "camera": {"position": [0, 0, camera_z]}, "objects": objects}
    s.update(light)
    return {"extent": list(extent), "scene": s}


WARM = lights([1, 0.85, 0.6], [1, 1, 0.95], [0.6, 0.7, 1])
COOL = lights([0.7, 0.8, 1], [1, 1, 1], [0.4, 0.5, 1], (100, 90, 60))
WHITE = lights([1, 1, 1], [1, 1, 1], [1, 1, 1], (70, 60, 50), 45)

# Pictures: a backdrop names a file of data/Bitmaps/Backgrounds, which make-templates stores
# at a smaller size (the scene stretches its backdrop to the picture anyway); a texture names
# a file of data/Bitmaps/Textures.
def backdrop(name):
    return {"backdrop_picture": {"background": name}}


def textured(o, name, scale=(1, 1)):
    o["texture"] = {"on": 1, "picture": {"texture": name}, "scale": list(scale)}
    return o


def wire(o, style=1):
    o["draw_style"] = style
    return o


# Lights that come from somewhere: a key high on the left, a fill on the right and a rim.
FLAT = {"floodlight": {"intensity": 30}}
SILVER = material([0.7, 0.72, 0.75], [1, 1, 1], 0.8, [0.2, 0.2, 0.22])
TEXTURED = material([1, 1, 1], [0.4, 0.4, 0.4], 0.5, [0.35, 0.35, 0.35], [0.25, 0.25, 0.25])
ICE = material([0.75, 0.88, 1], [1, 1, 1], 0.9, [0.2, 0.25, 0.3])


def two_lines(first, second, font="Arial", font2=None, mat=None, mat2=None, bold=1, italic=0, italic2=None,
              bevel=3, depth=10, size=1.0, size2=0.8, y=1.6, y2=-3.2, **more):
    # A title and the line below it; the second line is wide enough that an answer twice
    # as long still reads.
    return [text(first, font, bold=bold, italic=italic, bevel=bevel, depth=depth, bevel_depth=40, mat=mat,
                 size=size, at=(0, y, 0), **more),
            text(second, font2 or font, italic=italic if italic2 is None else italic2, size=size2, depth=4,
                 mat=mat2 or mat, at=(0, y2, 0), **more)]


# folder, file, description, scene, questions (prompt, object positions)
TEMPLATES = [
    # --- metal
    ("metal", "GoldTitle", "Gold title on midnight blue",
     scene(NAVY, [text("Grand Opening", "Times New Roman", bold=1, bevel=3, depth=3, bevel_depth=40, mat=GOLD)],
           **WARM),
     [("Enter the title.", [0])]),
    ("metal", "ChromeBanner", "Chrome letters in blue light",
     scene([0, 0, 0.02], [text("CHROME", "Arial", bold=1, bevel=1, depth=2, bevel_depth=40, mat=CHROME,
                               turn=(1, 0, 0, -0.15))], **COOL),
     [("Enter a short word.", [0])]),
    ("metal", "CopperScript", "Copper script with a subtitle",
     scene([0.14, 0.07, 0.04], two_lines("Handmade", "fine leather goods", "Liberation Serif", mat=COPPER,
                                         mat2=material([0.9, 0.8, 0.6]), italic=1, size2=0.85, y=1.4), **WARM),
     [("Enter the title.", [0]), ("Enter the line below it.", [1])]),
    ("metal", "BrushedSteel", "Brushed steel letters on slate",
     scene([0.2, 0.2, 0.22], [textured(text("STEEL WORKS", "Liberation Sans", bold=1, bevel=1, depth=8,
                                                  bevel_depth=30, mat=TEXTURED), "brushed.jpg", (3, 1))],
           **backdrop("slate.jpg"), **COOL),
     [("Enter the title.", [0])]),
    # --- bright
    ("bright", "PartyColours", "Party colours on sunshine yellow",
     scene([1, 0.85, 0.2], [text("PARTY", "Arial", bold=1, bevel=3, depth=4, bevel_depth=50,
                                 mat=plastic([0.9, 0.1, 0.5]), at=(0, 1.6, 0), turn=(0, 0, 1, 0.05)),
                            text("tonight at eight", "Arial", bold=1, size=0.85, bevel=1, depth=2,
                                 mat=plastic([0.1, 0.45, 0.9]), at=(0, -3.4, 0))],
           **lights([1, 1, 1], [1, 0.9, 0.9], [0.9, 0.9, 1], (80, 70, 60), 50)),
     [("Enter the big word.", [0]), ("Enter the line below it.", [1])]),
    ("bright", "NeonSign", "Glowing neon sign",
     scene([0.06, 0.0, 0.1], [text("Open Late", "Liberation Sans Narrow", bold=1, depth=2, mat=neon([1, 0.2, 0.7]),
                                   turn=(1, 0, 0, 0))],
           **lights([1, 0.3, 0.8], [0.3, 0.6, 1], [1, 0.3, 0.8], (60, 50, 60), 20)),
     [("Enter the sign's words.", [0])]),
    ("bright", "CandyLetters", "Shiny candy letters",
     scene([1, 0.8, 0.87], [text("Sweet!", "Arial", bold=1, bevel=3, depth=2, bevel_depth=35,
                                 mat=plastic([0.85, 0.05, 0.15], 0.9), size=0.85, turn=(1, 0, 0, -0.15))],
           **lights([1, 1, 1], [1, 0.85, 0.9], [1, 1, 1], (90, 70, 60), 45)),
     [("Enter a word or two.", [0])]),
    ("bright", "CandyStripes", "Candy-striped letters on confetti",
     scene([0.5, 0.1, 0.4], [textured(text("Fun Fair", "Arial", bold=1, bevel=3, depth=2, bevel_depth=40,
                                               mat=TEXTURED), "stripes.jpg", (4, 1))],
           **backdrop("confetti.jpg"), **lights([1, 1, 1], [1, 0.9, 0.9], [0.9, 0.9, 1], (90, 70, 60), 40)),
     [("Enter the title.", [0])]),
    # --- classic
    ("classic", "CarvedStone", "Letters carved in stone",
     scene([0.85, 0.8, 0.7], [textured(text("ANNO MMXXVI", "Times New Roman", bevel=6, depth=2, bevel_depth=40,
                                            mat=TEXTURED, turn=(1, 0, 0, -0.2)), "granite.jpg", (3, 1))],
           **backdrop("paper.jpg"), **lights([1, 0.95, 0.85], [0.5, 0.5, 0.5], [0.9, 0.9, 1], (100, 60, 40), 40)),
     [("Enter the inscription.", [0])]),
    ("classic", "Headline", "Newspaper headline",
     scene([0.96, 0.95, 0.9], two_lines("Big News", "Read all about it", "Times New Roman",
                                        mat=plastic([0.08, 0.08, 0.08], 0.3), mat2=plastic([0.5, 0.1, 0.1], 0.3),
                                        bevel=2, depth=6, italic2=1, size2=0.85), **WHITE),
     [("Enter the headline.", [0]), ("Enter the line below it.", [1])]),
    ("classic", "Terminal", "Green terminal text",
     # Facing the screen, lit from the front and above: the sides stay darker than the faces.
     scene([0, 0.03, 0], [text("hello, world", "Courier New", bold=1, depth=2,
                               mat=material([0.2, 0.9, 0.3], [0.3, 1, 0.4], 0.5, [0, 0.05, 0], [0.05, 0.3, 0.08]),
                               turn=(1, 0, 0, -0.1))],
           **lights([0.4, 1, 0.5], [0.2, 0.6, 0.3], [0.2, 0.6, 0.3], (90, 40, 30), 15)),
     [("Enter what the screen shows.", [0])]),
    ("classic", "MarbleMotto", "Marble letters on dark wood",
     scene([0.2, 0.12, 0.06], [textured(text("Semper Fidelis", "URW Bookman", bold=1, bevel=2, depth=6,
                                              bevel_depth=40, mat=TEXTURED), "marble.jpg", (3, 1))],
           **backdrop("wood.jpg"), **WARM),
     [("Enter the motto.", [0])]),
    # --- outlines and wires
    ("outline", "Blueprint", "White wire letters on blueprint blue",
     scene([0.05, 0.2, 0.45], [wire(text("PROTOTYPE", "Liberation Mono", bold=1, bevel=1, depth=2, bevel_depth=30,
                                         mat=material([1, 1, 1], emissive=[0.8, 0.85, 0.9]),
                                         turn=(1, 0, 0, -0.25)))], **FLAT),
     [("Enter the word.", [0])]),
    ("outline", "MarqueeLights", "Letters drawn in points of light",
     scene([0.05, 0.02, 0.02], [wire(text("SHOWTIME", "Arial", bold=1, bevel=3, depth=2, bevel_depth=40,
                                          mat=neon([1, 0.8, 0.3]), turn=(1, 0, 0, -0.1)))], **FLAT),
     [("Enter the word.", [0])]),
    ("outline", "GlassLetters", "Clear glass letters over bokeh",
     scene([0.02, 0.05, 0.1], [text("Reflections", "Liberation Serif", bold=1, bevel=3, depth=2, bevel_depth=40,
                                    mat=material([0.8, 0.9, 1], [1, 1, 1], 1.0, [0.25, 0.3, 0.35],
                                                 [0.2, 0.25, 0.3], transparency=0.25))],
           **backdrop("bokeh blue.jpg"), **COOL),
     [("Enter the word.", [0])]),
    # --- announcements (two lines)
    ("announce", "GrandSale", "Sale announcement in red and white",
     scene([0.95, 0.95, 0.95], two_lines("BIG SALE", "this weekend only", "Liberation Sans",
                                         mat=plastic([0.85, 0.05, 0.05], 0.7), mat2=plastic([0.1, 0.1, 0.1], 0.4),
                                         depth=2, size2=0.85), **WHITE),
     [("Enter the headline.", [0]), ("Enter the line below it.", [1])]),
    ("announce", "Wedding", "Wedding announcement in gold script",
     scene([0.98, 0.95, 0.9], two_lines("Anna & Ben", "June the twelfth", "Liberation Serif", mat=GOLD,
                                        mat2=plastic([0.45, 0.35, 0.3], 0.4), italic=1, bevel=2, depth=2,
                                        size2=0.85), **backdrop("studio warm.jpg"), **WARM),
     [("Enter the names.", [0]), ("Enter the date.", [1])]),
    ("announce", "Meeting", "Meeting notice on a blue sweep",
     scene([0.1, 0.2, 0.4], two_lines("Team Meeting", "Room 4, ten o'clock", "Liberation Sans",
                                      mat=plastic([1, 1, 1], 0.5), mat2=plastic([1, 0.85, 0.4], 0.5), bevel=2,
                                      depth=2, size2=0.85), **backdrop("studio blue.jpg"), **WHITE),
     [("Enter the title.", [0]), ("Enter the time and place.", [1])]),
    # --- celebrations
    ("celebrate", "BirthdayBalloons", "Birthday balloons",
     scene([0.55, 0.8, 1], [
         solid("C3DSphere", (-11, 5.5, -6), 0.45, plastic([1, 0.2, 0.2], 0.9)),
         solid("C3DSphere", (11, 5.8, -6), 0.5, plastic([0.2, 0.5, 1], 0.9)),
         solid("C3DSphere", (-11, -6, -6), 0.4, plastic([1, 0.85, 0.1], 0.9)),
         solid("C3DSphere", (11, -6, -6), 0.4, plastic([0.3, 0.85, 0.3], 0.9)),
         text("Happy Birthday", "Arial", bold=1, bevel=3, depth=2, bevel_depth=40,
              mat=plastic([0.95, 0.35, 0.7], 0.8), size=0.95, at=(0, 1.6, 0)),
         text("Anna", "Liberation Serif", bold=1, italic=1, size=0.45, bevel=2, depth=2,
              mat=plastic([0.4, 0.15, 0.7], 0.8), at=(0, -3.2, 0))],
         camera_z=20, **lights([1, 1, 1], [1, 0.95, 0.9], [0.9, 0.95, 1], (90, 70, 60), 45)),
     [("Enter the greeting.", [4]), ("Enter the name.", [5])]),
    ("celebrate", "WinnersTrophy", "Winner's trophy",
     scene([0.12, 0.02, 0.02], [
         solid("C3DCylinder", (-8.5, -4.5, 0), 0.35, GOLD),
         solid("C3DSphere", (-8.5, 0.2, 0), 0.4, GOLD),
         solid("C3DCone", (-8.5, -2.3, 0), 0.3, GOLD, turn=(1, 0, 0, 3.14159)),
         text("Champion", "Times New Roman", bold=1, bevel=3, depth=2, bevel_depth=40, mat=GOLD, size=0.7,
              at=(2.5, 1.3, 0)),
         text("Class of 2026", "Times New Roman", italic=1, size=0.6, depth=2, mat=CHROME, at=(2.5, -3, 0))],
         camera_z=19, **WARM),
     [("Enter the title.", [3]), ("Enter the line below it.", [4])]),
    ("celebrate", "NewYear", "New Year in gold on confetti",
     scene([0.2, 0.05, 0.3], two_lines("Happy New Year", "see you in 2027", "Liberation Serif", mat=GOLD,
                                       mat2=plastic([1, 1, 1], 0.6), depth=2, size2=0.85),
           **backdrop("confetti.jpg"), **WARM),
     [("Enter the greeting.", [0]), ("Enter the line below it.", [1])]),
    # --- business
    ("business", "CompanyLogo", "Company name on a glossy floor",
     scene([0.85, 0.88, 0.92], [
         floor(-6.2, (0.55, 0.6, 0.7)),
         solid("C3DCube", (0, 2.8, 0), 0.55, plastic([0.1, 0.4, 0.85], 0.8), turn=(1, 1, 0, 0.6)),
         text("Acme Works", "Arial", bold=1, bevel=1, depth=2, bevel_depth=40, mat=plastic([0.1, 0.2, 0.45], 0.7),
              size=0.8, at=(0, -2.2, 0))],
         camera_z=19, **WHITE),
     [("Enter the company name.", [2])]),
    ("business", "ProductLaunch", "Product launch under spotlights",
     scene([0.02, 0.02, 0.05], [
         floor(-5.5, (0.25, 0.25, 0.35)),
         solid("C3DPyramid", (0, 1.2, -3), 0.65, CHROME, turn=(0, 1, 0, 0.5)),
         solid("C3DTorus", (0, 1.2, -6), 1.1, plastic([0.9, 0.45, 0.05], 0.8), turn=(1, 0, 0, 0.2)),
         text("NEW", "Arial", bold=1, bevel=3, depth=2, bevel_depth=40, mat=plastic([1, 1, 1], 0.8), size=0.55,
              at=(0, -4.3, 2))],
         camera_z=20, **lights([1, 0.8, 0.5], [1, 1, 1], [0.5, 0.7, 1], (100, 90, 80), 25)),
     [("Enter the product's name.", [3])]),
    ("business", "PresentationTitle", "Presentation title slide",
     scene([0.1, 0.25, 0.5], two_lines("Quarterly Review", "Sales and Marketing", "Liberation Sans",
                                       mat=plastic([1, 1, 1], 0.5), mat2=plastic([1, 0.8, 0.3], 0.5), bevel=2,
                                       depth=2, size2=0.85, y2=-3.4) + [
         solid("C3DCylinder", (0, -1.1, -1), 1.0, plastic([1, 0.8, 0.3], 0.5), turn=(0, 0, 1, 1.5708),
               height=28, radius=0.12)],
         **WHITE),
     [("Enter the title.", [0]), ("Enter the subtitle.", [1])]),
    # --- logos
    ("logos", "OrbitLogo", "Name inside a copper ring",
     scene([0.06, 0.06, 0.1], [
         solid("C3DTorus", (0, 0, -3), 2.3, COPPER, turn=(1, 0, 0, 0.3)),
         text("Orbital", "URW Gothic", bold=1, bevel=3, depth=2, bevel_depth=40, mat=SILVER, size=0.4,
              at=(0, 0, 1))],
         camera_z=20, **WARM),
     [("Enter the name.", [1])]),
    ("logos", "GlobeLogo", "Name beside a blue globe",
     scene([0.92, 0.94, 0.97], [
         solid("C3DSphere", (-8, 0, 0), 0.55, plastic([0.1, 0.35, 0.85], 0.9)),
         text("Globex", "Liberation Sans", bold=1, bevel=2, depth=2, bevel_depth=40,
              mat=plastic([0.1, 0.15, 0.3], 0.6), size=0.65, at=(2.5, 0.9, 0)),
         text("worldwide", "Liberation Sans", size=0.65, depth=2, mat=plastic([0.1, 0.35, 0.85], 0.5),
              at=(2.5, -2.6, 0))],
         camera_z=19, **WHITE),
     [("Enter the name.", [1]), ("Enter the line below it.", [2])]),
    ("logos", "PyramidLogo", "Gold pyramid over a name",
     scene([0.05, 0.04, 0.02], [
         solid("C3DPyramid", (0, 3.2, 0), 0.5, GOLD, turn=(0, 1, 0, 0.6)),
         text("Pharos Group", "C059", bold=1, bevel=2, depth=2, bevel_depth=40, mat=GOLD, size=0.8,
              at=(0, -2.8, 0))],
         camera_z=19, **WARM),
     [("Enter the name.", [1])]),
    # --- seasons
    ("seasonal", "HolidayStar", "Gold star over a greeting",
     scene([0.02, 0.14, 0.08], [
         floor(-6.5, (0.85, 0.9, 1)),
         # A five-pointed star reads as one; the star solid is a spiky ball.
         text("\u2605", "DejaVu Sans", bevel=3, depth=2, bevel_depth=40, mat=GOLD, size=0.35, at=(0, 3.3, -1),
              turn=(0, 1, 0, 0.3)),
         text("Season's Greetings", "Liberation Serif", bold=1, bevel=3, depth=2, bevel_depth=40,
              mat=plastic([0.85, 0.1, 0.1], 0.7), at=(0, -2.6, 0))],
         camera_z=20, **WARM),
     [("Enter the greeting.", [2])]),
    ("seasonal", "WinterSnow", "Icy letters in falling snow",
     scene([0.1, 0.2, 0.4], two_lines("Let It Snow", "winter market", "Liberation Sans", mat=ICE,
                                      mat2=plastic([1, 1, 1], 0.6), depth=2, size2=0.8),
           **backdrop("snowfall.jpg"), **COOL),
     [("Enter the title.", [0]), ("Enter the line below it.", [1])]),
    ("seasonal", "AutumnWood", "Wooden letters in autumn light",
     scene([0.5, 0.25, 0.08], [textured(text("Harvest Fair", "URW Bookman", bold=1, bevel=2, depth=8,
                                               bevel_depth=40, mat=TEXTURED), "wood.jpg", (3, 1))],
           **backdrop("sunset.jpg"), **WARM),
     [("Enter the title.", [0])]),
    ("seasonal", "SummerSun", "Summer title under a rising sun",
     scene([0.4, 0.75, 1], [
         solid("C3DHemisphere", (0, 3.0, -4), 0.7, material([1, 0.75, 0.1], emissive=[0.6, 0.35, 0])),
         text("Summer Days", "Arial", bold=1, bevel=3, depth=2, bevel_depth=40, mat=plastic([0.95, 0.45, 0.1], 0.7),
              size=0.9, at=(0, -2.4, 0))],
         camera_z=19, **backdrop("clouds.jpg"), **WARM),
     [("Enter the title.", [1])]),
    # --- sports
    ("sports", "Champions", "Champions under stadium lights",
     scene([0.02, 0.1, 0.04], two_lines("CHAMPIONS", "league winners", "Liberation Sans", mat=SILVER,
                                        mat2=plastic([1, 0.85, 0.2], 0.6), depth=2, size2=0.85),
           **backdrop("stadium lights.jpg"), **COOL),
     [("Enter the title.", [0]), ("Enter the line below it.", [1])]),
    ("sports", "RaceDay", "Race day on a chequered floor",
     scene([0.15, 0.15, 0.18], [
         textured(floor(-5.0, (0.9, 0.9, 0.9)), "checker.jpg", (6, 6)),
         text("RACE DAY", "Liberation Sans", bold=1, italic=1, bevel=1, depth=2, bevel_depth=40,
              mat=material([0.95, 0.12, 0.1], [1, 1, 1], 0.8, emissive=[0.25, 0.02, 0.02]), size=0.9,
              at=(0, 0.5, 0))],
         camera_z=19, **WHITE),
     [("Enter the title.", [1])]),
    ("sports", "GoalBall", "Score line beside a ball",
     scene([0.05, 0.3, 0.1], [
         solid("C3DDodecahedron", (-8.2, 0, 0), 0.5, plastic([1, 1, 1], 0.7), turn=(1, 1, 0, 0.5)),
         text("3 : 1", "Liberation Sans", bold=1, bevel=3, depth=2, bevel_depth=40, mat=plastic([1, 1, 1], 0.7),
              size=0.45, at=(2.5, 1.2, 0)),
         text("final score", "Liberation Sans", size=0.55, depth=2, mat=plastic([1, 0.9, 0.3], 0.6),
              at=(2.5, -2.8, 0))],
         camera_z=19, **WHITE),
     [("Enter the score.", [1]), ("Enter the line below it.", [2])]),
    # --- photo backdrops
    ("photo", "SunsetWater", "Title over a sunset at sea",
     scene([0.3, 0.1, 0.2], [text("Sea Breeze", "Liberation Serif", bold=1, italic=1, bevel=2, depth=6,
                                  bevel_depth=40, mat=plastic([1, 0.95, 0.85], 0.6), at=(0, 2.5, 0))],
           **backdrop("sunset over water.jpg"), **WARM),
     [("Enter the title.", [0])]),
    ("photo", "NightSky", "Silver title among the stars",
     scene([0, 0, 0.05], two_lines("Stargazing", "a night under the sky", "Liberation Sans", mat=SILVER,
                                   mat2=plastic([0.7, 0.75, 1], 0.6), depth=2, size2=0.85),
           **backdrop("night sky.jpg"), **COOL),
     [("Enter the title.", [0]), ("Enter the line below it.", [1])]),
    ("photo", "GoldenBokeh", "Gold letters over soft lights",
     scene([0.1, 0.05, 0.08], [text("Gala Night", "C059", bold=1, bevel=3, depth=2, bevel_depth=40, mat=GOLD)],
           **backdrop("bokeh gold.jpg"), **WARM),
     [("Enter the title.", [0])]),
    ("photo", "StageSpot", "Name in the spotlight on stage",
     scene([0, 0, 0], [
         floor(-5.0, (0.2, 0.18, 0.15)),
         text("Tonight", "Liberation Serif", bold=1, bevel=3, depth=2, bevel_depth=40, mat=GOLD, size=0.9,
              at=(0, 0.3, 0))],
         camera_z=18, **backdrop("stage.jpg"), **lights([1, 0.95, 0.85], [0.6, 0.5, 0.4], [0.5, 0.5, 0.6],
                                                        (100, 50, 40), 20)),
     [("Enter the name.", [1])]),
    # --- on a floor
    ("floor", "MarbleFloor", "Letters standing on a marble floor",
     scene([0.3, 0.3, 0.32], [
         textured(floor(-3.2, (0.9, 0.9, 0.9)), "marble.jpg", (4, 4)),
         text("Gallery", "C059", bold=1, bevel=2, depth=3, bevel_depth=40, mat=plastic([0.15, 0.15, 0.2], 0.8),
              size=0.85, at=(0, 0.5, 0))],
         camera_z=18, **backdrop("studio.jpg"), **WHITE),
     [("Enter the title.", [1])]),
    ("floor", "ChromeFloor", "Chrome title on a dark glossy floor",
     scene([0.02, 0.02, 0.04], [
         floor(-3.5, (0.15, 0.15, 0.2)),
         text("EXCELSIOR", "Liberation Sans", bold=1, bevel=1, depth=3, bevel_depth=40, mat=CHROME, size=0.9,
              at=(0, 0.5, 0))],
         camera_z=18, **backdrop("studio blue.jpg"), **WHITE),
     [("Enter the title.", [1])]),
]

CATEGORIES = [
    ("text", "metal", "Metal Titles", "Gold, chrome, copper and brushed steel letters with bevels."),
    ("text", "bright", "Bright Titles", "Cheerful colours, neon and candy for parties and shop windows."),
    ("text", "classic", "Classic Titles", "Stone, marble, print and screen lettering for serious work."),
    ("text", "outline", "Outlines and Wires", "Letters drawn as wires, points of light or clear glass."),
    ("text", "announce", "Announcements", "A headline and the line below it: sales, weddings, meetings."),
    ("scene", "celebrate", "Celebrations", "Birthdays, New Year and winners, with balloons and trophies."),
    ("scene", "business", "Business", "Company names, launches and title slides on floors and backdrops."),
    ("scene", "logos", "Logos", "A name with a solid of its own: a ring, a globe, a pyramid."),
    ("scene", "seasonal", "Seasons", "Winter snow, summer sun, autumn wood and holiday stars."),
    ("scene", "sports", "Sports", "Champions, race days and scores."),
    ("scene", "photo", "Photo Backdrops", "Titles over sunsets, stars, soft lights and a stage."),
    ("scene", "floor", "On a Floor", "Letters standing on marble and glossy floors."),
]

# The wizard's own pictures (resources/app), rendered the same way: file, size, scene.
ARTWORK = [
    ("wizard-side.png", (150, 300),
     scene([0.05, 0.1, 0.3], [
         floor(-7, (0.3, 0.4, 0.7), 30),
         solid("C3DSphere", (0, 6, -1), 0.8, plastic([0.3, 0.7, 1], 0.9)),
         solid("C3DStarA", (0, 0.5, 0), 0.9, GOLD, turn=(0, 1, 0, 0.5)),
         solid("C3DCube", (0, -5, 1), 0.7, plastic([0.9, 0.3, 0.2], 0.8), turn=(1, 1, 0, 0.6))],
         camera_z=20, extent=(1500, 3000), **WARM)),
    ("wizard-text-effect.png", (96, 72),
     scene(NAVY, [text("Abc", "Times New Roman", bold=1, bevel=3, depth=14, bevel_depth=40, mat=GOLD)],
           camera_z=14, extent=(4000, 3000), **WARM)),
    ("wizard-instant-scene.png", (96, 72),
     scene([0.55, 0.8, 1], [floor(-4, (0.5, 0.6, 0.5)),
                            solid("C3DSphere", (-3, -0.5, 0), 0.7, plastic([1, 0.3, 0.2], 0.9)),
                            solid("C3DCone", (3.5, -0.5, -1), 0.8, plastic([0.2, 0.4, 1], 0.9))],
           camera_z=16, extent=(4000, 3000), **WHITE)),
    ("wizard-empty-scene.png", (96, 72),
     scene([0.35, 0.45, 0.6], [floor(-3.5, (0.8, 0.8, 0.85))], camera_z=16, extent=(4000, 3000), **WHITE)),
    ("wizard-existing-scene.png", (96, 72),
     scene([0.95, 0.93, 0.85], [solid("C3DCube", (-3.2, 0, 0), 1.0, plastic([0.2, 0.6, 0.3], 0.8), turn=(1, 1, 0, 0.5)),
                                solid("C3DTorus", (3.5, 0, 0), 0.9, COPPER, turn=(1, 0, 0, 1.0))],
           camera_z=16, extent=(4000, 3000), **WARM)),
]
