-- Folders the game reads its data from.
dir_gamedata = "gamedata\\"
dir_leveldata = "leveldata\\"
shared_config_dir = "config_gamedata\\"

-- Descriptor tables of the engine; the resource scripts fill them.
NODES = {}
IMAGES = {}
TEXTURES = {}
FONTS = {}
CURSOR = {}
COUNTER = {}
SOUNDS = {}
FX = {}
PS = {}
GUI = {}
