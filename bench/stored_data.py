"""Private homes holding large stores, shared by the benchmarks that time the real programs.

A home is a folder with data/, config/ and home/ below it; environment() points the XDG
variables and HOME there, so a program started with it sees only that home.
"""

from pathlib import Path

SETTINGS = ("Saving=True", "Stats=True", "Toolbar=True", "Sound=False", "Confirm=False", "Vegas=False",
            "Status=True", "Tray=False", "ShowDates=0", "AutoPlayStart=False", "SavingSpeed=4",
            "AutoPlaySpeed=4", "AnimationSpeed=4", "CardDeckSet=Default Card Set")


def player_name(number):
    return "Player%05d" % number


def data_folder(root):
    return Path(root) / "data" / "Vantremo" / "Pellmara"


def environment(root, base):
    """`base` with the XDG folders and HOME inside `root`."""
    result = dict(base)
    for variable, folder in (("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
                             ("HOME", "home")):
        result[variable] = str(Path(root) / folder)
    return result


def make_home(root, players=1, store_keys=0, card_size=0):
    """A home whose "global.ini" lists `players` players with every setting (the first current,
    cards of `card_size`: 0 automatic, 1 small, 2 standard, 3 large), and whose per-user store
    holds `store_keys` values besides."""
    root = Path(root)
    for folder in ("data", "config", "cache", "home"):
        (root / folder).mkdir(parents=True, exist_ok=True)
    folder = data_folder(root)
    folder.mkdir(parents=True, exist_ok=True)
    lines = ["[Global]", "Players=%d" % players]
    lines += ["Player%d=%s" % (n, player_name(n)) for n in range(1, players + 1)]
    lines.append("Current=1")
    for n in range(1, players + 1):
        name = player_name(n)
        lines += ["", "[%s]" % name, "CardBack=1", "%sCardDeckSize=%d" % (name, card_size)]
        lines += [name + setting for setting in SETTINGS]
    (folder / "global.ini").write_text("\n".join(lines) + "\n")

    store = ["; Pellmara per-user settings."]
    per_section = 100
    for first in range(0, store_keys, per_section):
        store.append("[Tours\\%s]" % player_name(first // per_section + 1))
        store += ["TourName%d=Tour number %d" % (k, k) for k in range(first, min(first + per_section, store_keys))]
    (root / "config" / "Vantremo").mkdir(parents=True, exist_ok=True)
    (root / "config" / "Vantremo" / "Pellmara.conf").write_text("\n".join(store) + "\n")
