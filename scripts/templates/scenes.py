# The scenes of the shipped wizard templates, as data for make-templates. Each scene is
# the JSON that `orvia-cli build` reads, with two additions make-templates takes out first:
# an object's "size" (a factor on the size the program gives a new object: a text fills 13
# units, a solid 7) and "at" (where the centre of its box goes), and the template's
# description and questions.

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
         italic=0, turn=(1, 0, 0, -0.18)):
    o = {"class": "C3DText", "text": t, "font_name": font, "bold": bold, "italic": italic,
         "bevel_type": bevel, "depth": depth, "bevel_depth": bevel_depth, "size": size, "at": list(at),
         "transform": {"rotation": {"axis": list(turn[:3]), "angle": turn[3]}}}
    if mat:
        o["material"] = mat
        o["colour"] = mat["diffuse"]
    return o


def solid(cls, at=(0, 0, 0), size=1.0, mat=None, turn=(0, 1, 0, 0), **fields):
    o = {"class": cls, "size": size, "at": list(at),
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


def lights(c1, c2, c3, i=(100, 80, 70), flood=40, flood_colour=(1, 1, 1)):
    return {"floodlight": {"intensity": flood, "colour": list(flood_colour)},
            "spotlights": [{"colour": list(c1), "intensity": i[0]}, {"colour": list(c2), "intensity": i[1]},
                           {"colour": list(c3), "intensity": i[2]}]}


def scene(backdrop, objects, camera_z=17.0, extent=(3000, 2000), **light):
    s = {"backdrop_colour": list(backdrop), "camera": {"position": [0, 0, camera_z]}, "objects": objects}
    s.update(light)
    return {"extent": list(extent), "scene": s}


WARM = lights([1, 0.85, 0.6], [1, 1, 0.95], [0.6, 0.7, 1])
COOL = lights([0.7, 0.8, 1], [1, 1, 1], [0.4, 0.5, 1], (100, 90, 60))
WHITE = lights([1, 1, 1], [1, 1, 1], [1, 1, 1], (70, 60, 50), 45)

# folder, file, description, scene, questions (prompt, object positions)
TEMPLATES = [
    ("metal", "GoldTitle", "Gold title on midnight blue",
     scene(NAVY, [text("Grand Opening", "Times New Roman", bold=1, bevel=3, depth=14, bevel_depth=40, mat=GOLD)],
           **WARM),
     [("Enter the title.", [0])]),
    ("metal", "ChromeBanner", "Chrome letters in blue light",
     scene([0, 0, 0.02], [text("CHROME", "Arial", bold=1, bevel=1, depth=16, bevel_depth=60, mat=CHROME,
                               turn=(0, 1, 0, 0.3))], **COOL),
     [("Enter a short word.", [0])]),
    ("metal", "CopperScript", "Copper script with a subtitle",
     scene([0.14, 0.07, 0.04], [text("Handmade", "Liberation Serif", bold=1, italic=1, bevel=2, depth=12,
                                     bevel_depth=40, mat=COPPER, at=(0, 1.2, 0)),
                                text("fine leather goods", "Liberation Serif", italic=1, size=0.55, depth=4,
                                     mat=material([0.9, 0.8, 0.6]), at=(0, -3.2, 0))], **WARM),
     [("Enter the title.", [0]), ("Enter the line below it.", [1])]),
    ("bright", "PartyColours", "Party colours on sunshine yellow",
     scene([1, 0.85, 0.2], [text("PARTY", "Arial", bold=1, bevel=7, depth=20, bevel_depth=50,
                                 mat=plastic([0.9, 0.1, 0.5]), at=(0, 1.5, 0), turn=(0, 0, 1, 0.08)),
                            text("tonight at eight", "Arial", bold=1, size=0.6, bevel=1, depth=8,
                                 mat=plastic([0.1, 0.45, 0.9]), at=(0, -3.5, 0))],
           **lights([1, 1, 1], [1, 0.9, 0.9], [0.9, 0.9, 1], (80, 70, 60), 50)),
     [("Enter the big word.", [0]), ("Enter the line below it.", [1])]),
    ("bright", "NeonSign", "Glowing neon sign",
     scene([0.06, 0.0, 0.1], [text("Open Late", "Liberation Sans Narrow", bold=1, depth=3, mat=neon([1, 0.2, 0.7]),
                                   turn=(1, 0, 0, 0))],
           **lights([1, 0.3, 0.8], [0.3, 0.6, 1], [1, 0.3, 0.8], (60, 50, 60), 20)),
     [("Enter the sign's words.", [0])]),
    ("bright", "CandyLetters", "Shiny candy letters",
     scene([1, 0.8, 0.87], [text("Sweet!", "Arial", bold=1, bevel=3, depth=12, bevel_depth=45,
                                 mat=plastic([0.85, 0.05, 0.15], 0.9), size=0.85, turn=(0, 1, 0, 0.3))],
           **lights([1, 1, 1], [1, 0.85, 0.9], [1, 1, 1], (90, 70, 60), 45)),
     [("Enter a word or two.", [0])]),
    ("classic", "CarvedStone", "Letters carved in stone",
     scene([0.85, 0.8, 0.7], [text("ANNO MMXXVI", "Times New Roman", bevel=6, depth=25, bevel_depth=40, mat=STONE,
                                   turn=(1, 0, 0, -0.3))],
           **lights([1, 0.95, 0.85], [1, 1, 1], [0.9, 0.9, 1], (100, 60, 40), 50)),
     [("Enter the inscription.", [0])]),
    ("classic", "Headline", "Newspaper headline",
     scene([0.96, 0.95, 0.9], [text("Big News", "Times New Roman", bold=1, bevel=2, depth=6, bevel_depth=20,
                                    mat=plastic([0.08, 0.08, 0.08], 0.3), at=(0, 1.6, 0)),
                               text("Read all about it", "Times New Roman", italic=1, size=0.7, depth=4,
                                    mat=plastic([0.5, 0.1, 0.1], 0.3), at=(0, -3.4, 0))], **WHITE),
     [("Enter the headline.", [0]), ("Enter the line below it.", [1])]),
    ("classic", "Terminal", "Green terminal text",
     scene([0, 0.03, 0], [text("hello, world", "Courier New", bold=1, depth=4, mat=neon([0.2, 1, 0.3]),
                               turn=(0, 1, 0, -0.35))],
           **lights([0.3, 1, 0.4], [0.3, 1, 0.4], [0.3, 1, 0.4], (50, 40, 30), 25)),
     [("Enter what the screen shows.", [0])]),
    ("celebrate", "BirthdayBalloons", "Birthday balloons",
     scene([0.55, 0.8, 1], [
         solid("C3DSphere", (-9.5, 4.5, -4), 0.55, plastic([1, 0.2, 0.2], 0.9)),
         solid("C3DSphere", (9, 5, -5), 0.6, plastic([0.2, 0.5, 1], 0.9)),
         solid("C3DSphere", (-7.5, -4.5, -3), 0.45, plastic([1, 0.85, 0.1], 0.9)),
         solid("C3DSphere", (8, -4.8, -2), 0.45, plastic([0.3, 0.85, 0.3], 0.9)),
         text("Happy Birthday", "Arial", bold=1, bevel=3, depth=14, bevel_depth=45,
              mat=plastic([0.95, 0.35, 0.7], 0.8), at=(0, 1.5, 0)),
         text("Anna", "Liberation Serif", bold=1, italic=1, size=0.5, bevel=2, depth=10,
              mat=plastic([0.4, 0.15, 0.7], 0.8), at=(0, -3.3, 0))],
         camera_z=20, **lights([1, 1, 1], [1, 0.95, 0.9], [0.9, 0.95, 1], (90, 70, 60), 45)),
     [("Enter the greeting.", [4]), ("Enter the name.", [5])]),
    ("celebrate", "HolidayStar", "Gold star over a greeting",
     scene([0.02, 0.14, 0.08], [
         floor(-6.5, (0.85, 0.9, 1)),
         solid("C3DStarA", (0, 3.6, -2), 0.75, GOLD, turn=(0, 1, 0, 0.4)),
         text("Season's Greetings", "Liberation Serif", bold=1, bevel=3, depth=10, bevel_depth=40,
              mat=plastic([0.85, 0.1, 0.1], 0.7), at=(0, -2.2, 0))],
         camera_z=20, **WARM),
     [("Enter the greeting.", [2])]),
    ("celebrate", "WinnersTrophy", "Winner's trophy",
     scene([0.12, 0.02, 0.02], [
         solid("C3DCylinder", (-7.5, -4.5, 0), 0.35, GOLD),
         solid("C3DSphere", (-7.5, 0.2, 0), 0.4, GOLD),
         solid("C3DCone", (-7.5, -2.3, 0), 0.3, GOLD, turn=(1, 0, 0, 3.14159)),
         text("Champion", "Times New Roman", bold=1, bevel=3, depth=12, bevel_depth=40, mat=GOLD, size=0.75,
              at=(3.5, 1.2, 0)),
         text("Class of 2026", "Times New Roman", italic=1, size=0.45, depth=6, mat=CHROME, at=(3.5, -3, 0))],
         camera_z=19, **WARM),
     [("Enter the title.", [3]), ("Enter the line below it.", [4])]),
    ("business", "CompanyLogo", "Company name on a glossy floor",
     scene([0.85, 0.88, 0.92], [
         floor(-5.2, (0.55, 0.6, 0.7)),
         solid("C3DCube", (-8.5, -1.3, 0), 0.45, plastic([0.1, 0.4, 0.85], 0.8), turn=(1, 1, 0, 0.6)),
         text("Acme Works", "Arial", bold=1, bevel=1, depth=14, bevel_depth=40, mat=plastic([0.1, 0.2, 0.45], 0.7),
              size=0.8, at=(2.5, -1.3, 0))],
         camera_z=19, **WHITE),
     [("Enter the company name.", [2])]),
    ("business", "ProductLaunch", "Product launch under spotlights",
     scene([0.02, 0.02, 0.05], [
         floor(-5.5, (0.25, 0.25, 0.35)),
         solid("C3DPyramid", (0, 1.2, -3), 0.65, CHROME, turn=(0, 1, 0, 0.5)),
         solid("C3DTorus", (0, 1.2, -6), 1.1, plastic([0.9, 0.45, 0.05], 0.8), turn=(1, 0, 0, 0.2)),
         text("NEW", "Arial", bold=1, bevel=3, depth=12, bevel_depth=40, mat=plastic([1, 1, 1], 0.8), size=0.55,
              at=(0, -3.8, 2))],
         camera_z=20, **lights([1, 0.8, 0.5], [1, 1, 1], [0.5, 0.7, 1], (100, 90, 80), 25)),
     [("Enter the product's name.", [3])]),
    ("business", "PresentationTitle", "Presentation title slide",
     scene([0.1, 0.25, 0.5], [
         text("Quarterly Review", "Liberation Sans", bold=1, bevel=2, depth=8, bevel_depth=30,
              mat=plastic([1, 1, 1], 0.5), at=(0, 1.6, 0)),
         text("Sales and Marketing", "Liberation Sans", size=0.6, depth=5, mat=plastic([1, 0.8, 0.3], 0.5),
              at=(0, -3, 0)),
         solid("C3DCylinder", (0, -1.2, -1), 1.0, plastic([1, 0.8, 0.3], 0.5), turn=(0, 0, 1, 1.5708),
               height=28, radius=0.12)],
         **WHITE),
     [("Enter the title.", [0]), ("Enter the subtitle.", [1])]),
]

CATEGORIES = [
    ("text", "metal", "Metal Titles", "Gold, chrome and copper letters with deep bevels."),
    ("text", "bright", "Bright Titles", "Cheerful colours, neon and candy for parties and shop windows."),
    ("text", "classic", "Classic Titles", "Stone, print and screen lettering for serious work."),
    ("scene", "celebrate", "Celebrations", "Birthdays, holidays and winners, with balloons, stars and trophies."),
    ("scene", "business", "Business", "Logos, launches and title slides on floors and backdrops."),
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
