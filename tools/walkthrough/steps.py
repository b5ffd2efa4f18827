"""What the player reads on each game's walkthrough page: one plain line per
step of the game's walkthrough scenario (tests/scenarios/slotN_walkthrough.et),
keyed by the number of the step's "# ---- N." heading there. make_pages.py
refuses a table whose numbers differ from the scenario's, so a step added to
a scenario must be told here too.
"""

GAMES = {
    1: {
        "title": "The Study",
        "rooms": "You start at wall 1, with the mantel clock; the arrows at the sides turn you "
                 "to the next wall: wall 2, wall 3 with the niche, and wall 4 with the door.",
        "steps": {
            1: "On wall 1 take the winding key and the matches, and open the small "
               "wall cupboard: its card shows the bell push with six strokes.",
            2: "On wall 2 take the magnet, the letter opener and the clock hands; in the "
               "niche on wall 3 take the tool tin and the diary, then find the four pairs on the games board "
               "(anchor, leaf, crown, fish).",
            3: "A card was behind the games board: set the brass strongbox on wall 1 to "
               "6 2 3. Open the red tin from the bar to find the gear.",
            4: "Light the lamp by the door with the matches: its note shows a star. Turn the "
               "symbol box on the cabinet to the star, then put the hands on the mantel clock.",
            5: "The clock now reads twenty-five past ten: set the clock strongbox in the niche to "
               "10 and 5. Open the vent, take the book and look behind the picture.",
            6: "Use the screwdriver on the tool tin's screws to open it.",
            7: "On wall 2 open the bird cage, the wall safe and the cupboard with two locks.",
            8: "In the niche oil the ring pull, then pull it.",
            9: "Press the bell push by the door six times.",
            10: "On wall 2 turn the crank, drop in the token, turn the crank again and "
                "pick up what falls with the magnet.",
            11: "On wall 2 open the curio cabinet with its key, put the two weights on the balance, then "
                "fit the gear, the spring and the lever into the clockwork.",
            12: "Look at the snuff box: its pinhole gives a tiny key, which unlocks the diary.",
            13: "Put the two halves of the medallion together in the medallion close-up.",
            14: "The medallion reads 8 and 6: set the medallion safe by the door to 8 and 6, and "
                "open the iron lock with the iron key.",
            15: "Fit the square, round and triangle tiles into the puzzle box to get the "
                "pendulum, and hang it in the mantel clock.",
            16: "The diary shows the door's code: press star, sun, moon on the door keypad, and "
                "walk out.",
        },
    },
    2: {
        "title": "The Workshop",
        "rooms": "You start at wall 1, the workbench; the arrows at the sides turn you to the next "
                 "wall, six in all (wall 6 is the loft).",
        "steps": {
            1: "Take everything that is free: the crowbar from the wall hatch, the pliers, the key "
               "and the trowel from the drawer, the belt from the cupboard, the oil can and the "
               "clockwork box.",
            2: "On wall 3 cut the crate's wire with the pliers: there is a spanner inside.",
            3: "Oil the tool chest on wall 1, then open it with the spanner: take the fuse.",
            4: "Put the fuse in the fuse box on wall 2: a folded note drops out.",
            5: "Open the folded note from the bar: it reads 8 5 2 7 3.",
            6: "Set the five drums of the iron safe on wall 1 to 8 5 2 7 3: take the tin box.",
            7: "Open the tin box with the small key: take the hex key.",
            8: "Open the floor hatch on wall 5 with the hex key: take the battery.",
            9: "Put the battery in the control desk on wall 2 and press the symbol each "
               "board's card shows (square, ring, triangle): take the punched card.",
            10: "Look at the punched card: five round holes, then three square ones.",
            11: "On the button box on wall 4 press round five times, then square three "
                "times: take the crank handle.",
            12: "Turn the winch box on wall 1 with the crank: take the screwdriver.",
            13: "Unscrew the vent on wall 3 with the screwdriver: take the cog wheel.",
            14: "Fit the cog wheel and the belt on the press on wall 4: take the torch.",
            15: "Light the dark niche on wall 4 with the torch: it shows 4 1 3.",
            16: "Set the teal box on wall 5 to 4 1 3: take the winding key.",
            17: "Open the clockwork box and wind it with the winding key: take the token.",
            18: "Put the token in the ticket machine on wall 6: the ticket reads 2 4 1.",
            19: "Set the brown box on wall 6 to 2 4 1: take the casket key.",
            20: "Dig in the plant pot with the trowel: take the casket.",
            21: "Unlock the casket with its key and open it: the first white diamond.",
            22: "Lever open the nailed crate on wall 5 with the crowbar: the second "
                "white diamond.",
            23: "Put both diamonds in the diamond plate on wall 3: take the light bulb.",
            24: "Put the bulb in the projector on wall 2: it throws a pattern of tiles.",
            25: "Turn the nine tiles of the tile box as the projector shows them (dark: the third of "
                "the top row, the whole middle row, the second and third of the bottom row): take the "
                "door key.",
            26: "Open the exit door with the door key.",
        },
    },
    3: {
        "title": "The Garden House",
        "rooms": "You start in the hall; the arrows at the sides take you to the potting room "
                 "and the garden room.",
        "steps": {
            1: "In the hall take numeral V from the window sill. The stone plaque shows arrows: "
               "press up, left, down, right on the arrow box to get a sun icon.",
            2: "In the potting room take the rod and the green egg; tap the mushroom to find "
               "numeral I.",
            3: "In the garden room take the axe, numeral II and the stick, and numeral III from "
               "the nest.",
            4: "Back in the hall poke the grate with the rod (numeral IV) and cut the net bag's "
               "cord with the scissors.",
            5: "In the potting room split the log with the axe: a second sun icon.",
            6: "Put the five numerals into their sockets on the numeral wall: footprints show "
               "underneath.",
            7: "Turn the footprint chest in the hall to the footprints in that order (deer, rabbit, "
               "cat, hen, dog): take the key.",
            8: "Open the tool box in the garden room with the key: take the knife.",
            9: "Lay the stick on the panel and sharpen it with the knife.",
            10: "In the hall spear the fish in the pond with the sharp stick.",
            11: "In the potting room, with the ladder on its left mark, give the stork the fish: "
                "it leaves the blue egg.",
            13: "Put the four eggs into the egg holder, then tap the holder once more.",
            14: "Drag the ladder to the right wall of the potting room and look at the number painted "
                "up there: 9736.",
            15: "In the garden room solve the ring puzzle as its card shows: take the brush.",
            16: "In the hall brush the dust off the plaque: it shows 4132.",
            17: "In the potting room press the keys 4, 1, 3, 2: take the paper.",
            18: "Unfold the paper on the panel and read it.",
            19: "In the hall set the digit wheels to 9 7 3 6: the third sun icon.",
            20: "In the garden room put the three icons into the tablet: take the final key.",
            21: "Open the exit door in the hall with the final key.",
        },
    },
}
