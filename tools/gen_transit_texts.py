#!/usr/bin/python3
"""Writes the daily transit interpretation files of the program folder.

Output, in app/ beside this tools/ folder:
  RETRO.TXT            one note per planet that can be retrograde
  SUN_TR.TXT .. SN_TR.TXT
                       one file per transiting point, one entry for every
                       aspect word the daily listing reports and every
                       natal point name it can compose

Entry format (the transit kind): a heading line that equals the key exactly
(trailing blanks included, so "SUN conjunct MC " keeps its blank), the body
lines, then one empty line.  Bodies never hold an empty line.  Files use
CR LF line ends and plain ASCII.

Most entries are composed from the tables below: the transiting point's
nature, what each of its aspects brings and how long it lasts, the area of
life each natal point stands for and what to do there.  Entries on the
natal nodes are composed from the axis tables instead, since a contact with
one node is a contact with the other too and the listing prints both: each
reads as one end of the axis (the South Node the familiar, the past and
what is to be released; the North Node growth).  Combinations whose classic
meaning matters have hand-written entries (CLASSIC).

Run with /usr/bin/python3 (standard library only), then run
tools/check_transit_texts.py.  The build does not run this script; commit
its output together with it.
"""

import os
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
APP = os.path.normpath(os.path.join(HERE, "..", "app"))

INDENT = "     "   # body lines stand under the listing's indented heading
WIDTH = 75         # body lines stay within the 80 characters of a page line

# --------------------------------------------------------------------------
# Keys.  The names are those of the program's point and aspect tables.
# --------------------------------------------------------------------------

# Transiting points 1..12: (key name, file name).
TRANSITING = [
    ("SUN", "SUN_TR.TXT"),
    ("MERCURY", "MER_TR.TXT"),
    ("VENUS", "VEN_TR.TXT"),
    ("MARS", "MAR_TR.TXT"),
    ("JUPITER", "JUP_TR.TXT"),
    ("SATURN", "SAT_TR.TXT"),
    ("URANUS", "URA_TR.TXT"),
    ("NEPTUNE", "NEP_TR.TXT"),
    ("PLUTO", "PLU_TR.TXT"),
    ("MOON", "MOO_TR.TXT"),
    ("N. NODE", "NN_TR.TXT"),
    ("S. NODE", "SN_TR.TXT"),
]

# Aspect words of the codes the daily listing reports, in code order
# 2, 3, 4, 5, 6, 8, 9, 10, 11.
ASPECTS = ["conjunct", "sextile", "square", "trine", "opposite",
           "s.sextile", "s.square", "ses.square", "quincunx"]

# Natal point names as the key carries them, untrimmed.  Point 13 is named
# "Part F." or "BML" by option 15; both are listed.  "MC " keeps its blank.
NATAL = ["SUN", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS",
         "NEPTUNE", "PLUTO", "MOON", "N. NODE", "S. NODE", "Part F.", "BML",
         "ASC", "MC "]

# Planets whose retrograde note the listing can ask for (the only points
# whose computed speed can be negative).
RETROGRADE = ["MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS",
              "NEPTUNE", "PLUTO"]

# --------------------------------------------------------------------------
# Transiting points: three ways to name each one's nature (grammatically
# singular, so they take "merges", "opens" ...), and per aspect one sentence
# on what the aspect brings and how long it lasts.
# --------------------------------------------------------------------------

NATURE = {
    "SUN": ["The Sun's light", "The Sun's spotlight", "The Sun's warmth"],
    "MERCURY": ["Mercury's quick mind", "Mercury's traffic of news and ideas",
                "Mercury's restless curiosity"],
    "VENUS": ["Venus's charm", "Venus's wish for harmony", "Venus's sense of what is lovely"],
    "MARS": ["Mars's energy", "Mars's heat", "Mars's will to act"],
    "JUPITER": ["Jupiter's expansive optimism", "Jupiter's promise of growth",
                "Jupiter's generosity"],
    "SATURN": ["Saturn's steady hand", "Saturn's demand for structure",
               "Saturn's sober realism"],
    "URANUS": ["Uranus's spark", "Uranus's urge for freedom",
               "Uranus's taste for the unexpected"],
    "NEPTUNE": ["Neptune's slow tide", "Neptune's longing for something beyond",
                "Neptune's softening touch"],
    "PLUTO": ["Pluto's slow, deep force", "Pluto's power to end and renew",
              "Pluto's pull toward the depths"],
    "MOON": ["The Moon's passing mood", "The Moon's tide of feeling",
             "The Moon's sensitivity"],
    "N. NODE": ["The North Node's invitation to grow", "The North Node's pull toward growth",
                "The North Node's sense of timing"],
    "S. NODE": ["The South Node's pull of the familiar", "The South Node's call to let go",
                "The South Node's current of old habit"],
}

# What the transit brings and for how long, by aspect (order of ASPECTS).
BRINGS = {
    "SUN": [
        ["The Sun reaches each point of your chart once a year and stays about two days: a good moment to begin, to be seen and to put your energy where it counts.",
         "Once a year the Sun crosses this point and stays about two days, putting it in the light: what you begin or show now gets noticed."],
        ["For a day or two the Sun lights up a chance that is easy to miss unless you reach for it.",
         "For a day or two a small chance to shine appears here, easy to take if you ask for it."],
        ["For about two days your will meets an obstacle, and a clear decision serves you better than stubbornness.",
         "For about two days your aims run into resistance here, and pushing harder only adds heat."],
        ["For a day or two things fall into place with little effort, and you are seen at your best.",
         "For a day or two confidence comes naturally here, and others are glad to help."],
        ["Once a year, for about two days, someone else takes centre stage here, or shows you yourself.",
         "For about two days the people around you hold the light here, and their reactions show you where you stand."],
        ["It is a slight shift of emphasis that lasts about a day, easy to use if you notice it.",
         "For about a day a quiet bit of attention here pays off."],
        ["For about a day small frictions make you touchy, though little is really at stake.",
         "For about a day a minor clash of wills leaves you a little irritable."],
        ["For about a day you may press your point too hard; notice it before others do.",
         "For about a day pride or impatience may make you overplay your hand."],
        ["For a day or so what you want and what the situation asks of you do not match, and a small change of plan helps.",
         "For a day or so your plans and your energy do not quite fit, and small changes work better than force."],
    ],
    "MERCURY": [
        ["For a day or two, longer when Mercury slows down to turn, thoughts, talks and messages gather around this point.",
         "For a day or two, and longer when Mercury turns, this point is on your mind, in your talks and in your mail."],
        ["A helpful conversation, letter or idea is likely in the next day or two.",
         "Over the next day or two a quick word or a useful tip helps here."],
        ["For a day or two words come out wrong or plans clash, so check the facts before you answer.",
         "For a day or two misunderstandings and crossed wires are likely, so say it twice and write it down."],
        ["Thinking is clear and talks go smoothly for a day or two.",
         "For a day or two ideas connect, and it is easy to explain yourself."],
        ["For a day or two other people's views and questions put your own thinking to the test.",
         "For a day or two someone else's opinion challenges yours, and a fair debate sharpens both."],
        ["A minor piece of news or a passing thought today deserves a second look.",
         "Today a small detail or a short message turns out to be useful."],
        ["Today a fussy detail or a crossed message irritates you more than it deserves.",
         "Today small errands and interruptions scatter your attention."],
        ["Today nervous overthinking, or saying more than you meant to, is the risk.",
         "Today your thoughts race ahead, and you may promise or say too much."],
        ["Today your thoughts and the facts do not line up easily; a rewrite or a second call sorts it out.",
         "Today a plan needs rewording before others can follow it."],
    ],
    "VENUS": [
        ["For two or three days affection, pleasure and a feeling for what you value gather here.",
         "For two or three days Venus warms this point, and love, beauty and pleasure are easy to find."],
        ["Over the next couple of days a friendly gesture or a small pleasure opens things up.",
         "Over the next couple of days a pleasant meeting or a kind word is on offer."],
        ["For a couple of days wanting and having pull apart, in love or with money.",
         "For a couple of days affection and self-interest tug against each other, in love or with money."],
        ["For two or three days life is kinder and people are more agreeable.",
         "For two or three days things are sweet and easy, and people respond to your warmth."],
        ["For a couple of days a partner, a friend or a rival shows you what you really value.",
         "For a couple of days what others want from you and what you want from them have to be weighed."],
        ["Today a small kindness or a little treat makes more difference than you would expect.",
         "Today a touch of beauty or a pleasant word lifts the mood."],
        ["Today small disappointments in love, taste or money get under your skin.",
         "Today a slight or a small expense rankles more than it should."],
        ["Today the temptation is to spend, eat or indulge more than you meant to.",
         "Today a wish to be liked, or to treat yourself, goes further than you meant."],
        ["Today pleasing others and pleasing yourself are hard to reconcile.",
         "Today what you like and what you need are not quite the same."],
    ],
    "MARS": [
        "Mars stays here for several days, and for weeks when it turns retrograde: energy runs high, and so does the temperature.",
        "For several days a little courage goes a long way.",
        "For several days tempers are short and haste causes accidents, yet the same energy gets hard work done.",
        "For several days effort pays off and your physical energy is good.",
        "For several days someone pushes back or competes with you, and the contest shows where you stand.",
        "For a day or two a small surge of energy is available for a task you have put off.",
        "For a day or two impatience flares up over trifles.",
        "For a day or two you are apt to push, to rush, or to pick a fight you do not need.",
        "For a day or two your energy goes in the wrong direction unless you steer it deliberately.",
    ],
    "JUPITER": [
        "Jupiter stays within reach for a week or two and may return twice more within the year: a time of growth, good fortune and larger plans.",
        "Over a week or two an opportunity appears that rewards a modest effort.",
        "For a week or two, and perhaps again later, the danger is too much: too many promises, too much spending, too much faith.",
        "For a week or two, and perhaps again later in the year, things grow with little strain.",
        "For a week or two others bring offers, advice or excess, and you learn where enough is enough.",
        "For a few days a small piece of luck or encouragement comes along.",
        "For a few days restlessness makes you want more than is reasonable.",
        "For a few days overconfidence and overcommitment are the risks.",
        "For a few days a promising idea needs reshaping before it fits your actual life.",
    ],
    "SATURN": [
        "Saturn takes weeks to cross this point and often crosses it three times in the same year: a time of reckoning, hard work and lasting foundations.",
        "For some weeks patient, practical effort is rewarded.",
        "For weeks, often in three passes, obstacles and delays test how solid your plans really are.",
        "For some weeks steady work builds something that lasts, with little drama.",
        "For weeks, often in three passes, other people's demands or an outside authority set limits you have to respect.",
        "For a week or two a little extra discipline makes a real difference.",
        "For a week or two small delays and chores wear on you.",
        "For a week or two duties seem heavier than they are, and being too strict with yourself or others is the risk.",
        "For a week or two an obligation fits badly with your plans, and one or the other has to be rearranged.",
    ],
    "URANUS": [
        "Uranus takes months to pass this point and often returns three times: a time of awakening, surprises and breaking free.",
        "Over some months chances for change and fresh ideas come your way, often out of the blue.",
        "For months, in up to three passes, sudden events and restlessness shake whatever has grown rigid.",
        "Over some months change comes easily, like a welcome breath of fresh air.",
        "For months, in up to three passes, other people or outside events bring surprises that make you rethink.",
        "For some weeks a little novelty freshens things up.",
        "For some weeks nervous tension and small upsets break into your routine.",
        "For some weeks the urge to rebel is strong, and a rash break is the risk.",
        "For some weeks an unexpected factor forces you to improvise.",
    ],
    "NEPTUNE": [
        "Neptune takes a year or more over this point: boundaries soften, ideals grow, and clarity comes slowly.",
        "Over many months imagination and intuition are stronger, and gentle inspiration is there to be used.",
        "For a year or more, in slow passes, confusion, illusion or disappointment test what is real.",
        "Over many months compassion, creativity and a quiet faith come easily.",
        "For a year or more others may idealise or mislead you, or you them, and the truth emerges slowly.",
        "For some months a subtle intuition is worth trusting.",
        "For some months a vague unease or a lack of energy hangs about.",
        "For some months escapism and wishful thinking are the risks.",
        "For some months something stays unclear and does not fit, and forcing clarity does not help.",
    ],
    "PLUTO": [
        "Pluto works on this point for a year or two: a deep transformation in which something ends so that something stronger can grow.",
        "Over a year or more you can change something at its root, if you take up the chance.",
        "For a year or two, in several passes, power struggles and crises force a change that is overdue.",
        "Over a year or more deep change comes as renewal rather than loss.",
        "For a year or two other people, or forces beyond your control, bring questions of power to a head.",
        "For some months a small but deep adjustment is possible.",
        "For some months a compulsive worry or a power game keeps coming back.",
        "For some months the urge to control or to force an outcome is strong.",
        "For some months something must be released or reshaped before it fits again.",
    ],
    # The Moon reaches every point of the chart in every aspect within a
    # month, so a 30-day report holds all of its entries: three wordings of
    # each, taken in turn by natal point.  The Sun, Mercury and Venus, which
    # reach many points in a month, have two.
    "MOON": [
        ["The Moon passes here in a few hours, as it does every month, and brings your feelings on the matter to the surface.",
         "For a few hours, as every month, the Moon lights up this point from within, and what you feel about it is hard to ignore.",
         "This is the Moon's monthly visit: for a few hours instinct speaks louder here than reason."],
        ["For a few hours a small emotional opening helps.",
         "For a few hours a friendly mood makes it easier to reach out.",
         "A few hours of good feeling make a small step here easy."],
        ["For a few hours your mood clashes with what needs doing, but it passes quickly.",
         "For a few hours you feel out of sorts, and a small thing can seem bigger than it is.",
         "A short spell of moodiness or tiredness is likely, gone within the day."],
        ["For a few hours you feel at ease and in tune with yourself.",
         "For a few hours feeling and circumstance agree, and things go smoothly.",
         "A few hours of emotional calm make this a good moment for what you care about."],
        ["For a few hours other people's moods and needs pull at you.",
         "For a few hours someone close to you mirrors what you feel, for better or worse.",
         "For a few hours your needs and another person's needs ask to be balanced."],
        ["For an hour or two a small comfort goes a long way.",
         "For an hour or two a passing feeling deserves a moment's attention.",
         "A brief change of mood, over in an hour or two, shows you a small need."],
        ["For an hour or two a small irritation colours the day.",
         "For an hour or two you are touchy about little things.",
         "An hour or two of mild unrest passes as quickly as it came."],
        ["For an hour or two you may overreact to something small.",
         "For an hour or two feelings run ahead of the facts.",
         "For an hour or two you may say or do more than the moment needs."],
        ["For an hour or two your feelings and your duties pull in different directions.",
         "For an hour or two what you need and what is expected of you do not quite fit.",
         "For an hour or two you feel slightly out of step, and a small change of routine helps."],
    ],
    # The nodes are the two ends of one axis: a transiting North Node in an
    # aspect to a point puts the South Node in the complementary aspect to it
    # (conjunction and opposition, sextile and trine, semi-sextile and
    # quincunx, semi-square and sesquiquadrate; the square is its own), and
    # the listing prints both entries.  Each names the other end, and the two
    # are written to read as one contact.
    "N. NODE": [
        "The North Node takes a few weeks over this point and returns only after many years, with the South Node opposite: meetings and events now point the way you are meant to grow, and something across the chart is ready to be left behind.",
        "For some weeks a contact or a chance helps you along your path, while the South Node, in trine, lets old skills help.",
        "For some weeks the North Node squares this point and the South Node squares it from the other side: you stand at a crossroads between the old road and the new, and choices made now shape what comes next.",
        "For some weeks circumstances and people support your growth, and the South Node, in sextile, lets past experience play its part.",
        "For some weeks an old pattern here is ready to be released, and growth comes through what others bring from across the chart.",
        "For a couple of weeks a small encounter carries more meaning than it seems to, while the South Node, at an awkward angle, loosens an old routine.",
        "For a couple of weeks a meeting or a delay nags at you about your direction, and the South Node stirs up impatience with old habits at the same time.",
        "For a couple of weeks you may chase the future too eagerly, while the South Node makes old habits chafe.",
        "For a couple of weeks a meeting or an event asks you to adjust your course, and the South Node's lighter touch shows what you can leave behind.",
    ],
    "S. NODE": [
        "The South Node takes a few weeks over this point while the North Node stands opposite: the past comes back, old ties and old talents resurface, and something here is ready to be released so that growth can come from the other side of the chart.",
        "For some weeks an old skill or an old friend is useful again, and the North Node, in trine, turns it toward growth.",
        "For some weeks the South Node squares this point from one side and the North Node from the other: the pull of the past and the need to move on clash, and timing matters.",
        "For some weeks familiar ground and past experience serve you well, and the North Node, in sextile, offers a step beyond them.",
        "For some weeks the old loses its hold on this part of your life, and letting go of it frees strength for the growth that begins here.",
        "For a couple of weeks a small piece of the past asks for a quiet farewell, while the North Node, at an awkward angle, asks for a change of course.",
        "For a couple of weeks an old habit or an old regret irritates you, and the North Node makes you restless for something new.",
        "For a couple of weeks clinging to the familiar costs more than it gives, while the North Node nags at you about your direction.",
        "For a couple of weeks something old no longer fits and needs reworking or releasing, while the North Node's lighter touch points to what comes next.",
    ],
}

# --------------------------------------------------------------------------
# Aspects: how the transiting nature meets the natal area ({a}), a few ways
# each; then what to do, from the natal point's advice phrases and an
# opening phrase of the transiting point.
# --------------------------------------------------------------------------

RELATION = {
    "conjunct": [
        "merges with {a}, and a new round begins in this part of your life",
        "falls right on {a} and intensifies everything there",
        "joins {a} and sets a fresh cycle going",
    ],
    "sextile": [
        "opens a door for {a}, if you choose to walk through it",
        "offers a useful opening to {a}",
        "lends a helping hand to {a}",
    ],
    "square": [
        "grinds against {a}, and the friction asks for action",
        "collides with {a} and makes you choose",
        "puts {a} under a pressure that calls for a decision",
    ],
    "trine": [
        "flows easily into {a}",
        "gives quiet support to {a}",
        "brings ease and a sense of flow to {a}",
    ],
    "opposite": [
        "stands across the chart from {a}, often in the shape of another person",
        "holds up a mirror to {a}, so that others show you what you need to see",
        "pulls against {a} like the far end of a rope, and makes you aware of the balance",
    ],
    "s.sextile": [
        "touches lightly on {a}",
        "gives a small nudge to {a}",
        "brings a quiet, useful change to {a}",
    ],
    "s.square": [
        "rubs against {a} and leaves a nagging irritation",
        "brings small annoyances to {a}",
        "chafes against {a}, an irritation more than a crisis",
    ],
    "ses.square": [
        "agitates {a}",
        "puts a restless strain on {a}",
        "keeps you on edge about {a}, so that small things weigh more than they should",
    ],
    "quincunx": [
        "stands at an awkward angle to {a} and asks for an adjustment that does not come naturally",
        "sits uneasily with {a}, as if the two spoke different languages",
        "meets {a} at an odd angle, so that something has to be reworked",
    ],
}

# The South Node's conjunction closes a chapter rather than opening one; the
# Moon's lasts a few hours and starts no new cycle of life.
RELATION_OF_POINT = {
    # A node opposite a point puts the other node on it.
    ("N. NODE", "opposite"): [
        "stands across the chart from {a}, which now lies under the South Node",
        "faces {a} from the far end of the axis, with the South Node right on it",
        "points away from {a} while the South Node crosses it",
    ],
    ("S. NODE", "opposite"): [
        "stands across the chart from {a} and so leaves the North Node on it",
        "faces {a} from the far end of the axis, with the North Node right on it",
        "pulls away from {a} while the North Node crosses it",
    ],
    ("MOON", "conjunct"): [
        "passes over {a} and colours it with feeling",
        "falls right on {a} and brings it to the front of your mind",
        "joins {a} and makes you feel it more keenly",
    ],
    ("S. NODE", "conjunct"): [
        "settles on {a} and turns your attention backward",
        "falls right on {a}, where something has run its course",
        "joins {a} and draws an old chapter to its close",
    ],
}

# Which of the natal point's advice phrases each aspect takes.
ADVICE_KIND = {"conjunct": "start", "sextile": "use", "square": "handle", "trine": "enjoy",
               "opposite": "others", "s.sextile": "adjust", "s.square": "handle",
               "ses.square": "handle", "quincunx": "adjust"}

# The South Node opposite a point is the North Node on it, printed beside
# the North Node's conjunction entry, whose advice is "start".
ADVICE_KIND_OF_POINT = {("S. NODE", "conjunct"): "adjust", ("S. NODE", "opposite"): "use"}

# How the transiting point colours that advice: an opening phrase by
# transiting point and aspect (order of ASPECTS).
OPENER = {
    "SUN": ["While the light is on you", "Since you are noticed more easily now",
            "With confidence on your side", "Without letting pride lead",
            "Without competing for the spotlight", "Quietly, without fuss",
            "Without needing to prove yourself", "Instead of insisting on your own way"],
    "MERCURY": ["While your thoughts are fresh", "With the right word at the right time",
                "While words come easily", "Choosing your words with care",
                "Before you argue your own point", "Without fuss or long debate",
                "Instead of talking it to death", "Once you have checked the details"],
    "VENUS": ["While your charm is strong", "With a friendly touch",
              "In a relaxed and friendly spirit", "Without buying peace at any price",
              "With tact and fairness", "Gently and with good humour",
              "Without overindulging", "Without trying to please everyone"],
    "MARS": ["While the fire burns", "Acting boldly", "With strength to spare",
             "Without losing your temper", "Without rising to every provocation",
             "Taking one thing at a time", "Instead of forcing the pace",
             "Rather than pushing harder"],
    "JUPITER": ["While luck is with you", "With a little faith", "While the wind is behind you",
                "Without promising more than you can give",
                "Without taking every offer at face value", "With modest hopes",
                "Without overreaching", "Before you make the plan any bigger"],
    "SATURN": ["Patiently and for the long term", "With a practical eye",
               "With a discipline that now comes easily", "Patiently, one step at a time",
               "Honouring what you owe to others", "In an orderly way",
               "Easing the pressure where you can", "Once you have sorted out your obligations"],
    "URANUS": ["Open to surprises", "With an open mind", "In your own original way",
               "Without burning your bridges", "Without reacting to every surprise",
               "In a small but fresh way", "Without rebelling for the sake of it",
               "Ready to improvise"],
    "NEPTUNE": ["With your eyes open", "Trusting your inner voice",
                "With a gentle heart", "With the facts in front of you",
                "Without losing yourself in others", "Quietly and with a clear head",
                "With both feet on the ground", "Giving it time"],
    "PLUTO": ["With your whole heart", "With quiet determination",
              "With a strength you did not know you had", "Honestly and without manipulation",
              "Without giving away your power", "Bit by bit",
              "Loosening your grip", "Letting go of what no longer fits"],
    # The Moon's openers come in two wordings each, taken in turn.
    "MOON": [["While your feelings are clear", "Listening to your heart"],
             ["Following your feelings", "In a warm mood"],
             ["In a calm mood", "At ease with yourself"],
             ["Without acting on the first impulse", "Once the mood has settled"],
             ["Caring for others without forgetting yourself", "Meeting others halfway"],
             ["Once you have had a moment to yourself", "After a short pause"],
             ["Without making too much of a mood", "Letting the feeling cool first"],
             ["Listening to what your body needs", "Making room for what you need"]],
    "N. NODE": ["Trusting the timing", "Through the people you meet",
                "With the current in your favour", "At this crossroads",
                "Holding your course", "Alert to small signs",
                "Without rushing the future", "Ready to change course"],
    "S. NODE": ["With gratitude for the past", "With the help of old friends", "Trusting what you know",
                "Without falling back on old habits", "Without clinging to old ties",
                "Without looking back too long", "Without holding on too tightly",
                "Letting the outgrown go"],
}

# The opener each aspect takes, as an index into the lists above: the
# semi-sextile and the semi-square share the gentle fifth one.
OPENER_OF = {"conjunct": 0, "sextile": 1, "trine": 2, "square": 3, "opposite": 4,
             "s.sextile": 5, "s.square": 5, "ses.square": 6, "quincunx": 7}

# --------------------------------------------------------------------------
# Natal points: the area of life, and what to do there by kind of contact.
# --------------------------------------------------------------------------

NATAL_POINTS = {
    "SUN": dict(
        area="your vitality and sense of purpose",
        start="start something that is truly your own, and let yourself be seen doing it",
        use="put yourself forward, ask for what you want and make the first move",
        enjoy="do what you do best and let your confidence show",
        handle="decide what you really want and act on it, and spend no strength on defending your pride",
        others="notice how others react to you and take the useful part of it to heart",
        adjust="match your plans to the energy you really have, and rest where you need to"),
    "MOON": dict(
        area="your feelings, your needs and your home life",
        start="make a fresh start at home, or with a habit that looks after you",
        use="reach out to family or close friends and say what you need",
        enjoy="take comfort in home, good food and familiar company",
        handle="look after your body and your moods first, and don't let small upsets decide for you",
        others="let others care for you, and keep your own needs in sight",
        adjust="change one small habit so that it serves your well-being better"),
    "MERCURY": dict(
        area="your thinking, your speech and your daily dealings",
        start="begin a course, a piece of writing or an important conversation",
        use="write, call, ask and make your case while minds are open",
        enjoy="study, plan and talk things through while ideas come easily",
        handle="read twice, sign once, and say what you mean in plain words",
        others="listen to the other side of the argument in full before you answer",
        adjust="rework a plan or a message until it says exactly what you mean"),
    "VENUS": dict(
        area="your affections, your pleasures and the way you handle money",
        start="begin a friendship, a romance or a creative project",
        use="make a warm gesture, go out, and let people know you like them",
        enjoy="enjoy beauty, company and a little luxury, and feel no guilt about it",
        handle="settle a difference over love or money honestly, and do not just smooth it over",
        others="see what your relationships reflect back about your own values",
        adjust="rebalance what you give and what you receive"),
    "MARS": dict(
        area="your drive, your desires and the way you assert yourself",
        start="launch the project or the physical effort you have been waiting to start",
        use="take the initiative, compete, and stand up for what you want",
        enjoy="put your energy into sport, work or a bold step that succeeds",
        handle="turn the anger into work or exercise, and start no battle you do not need",
        others="meet challenges from others calmly and fight only for what matters",
        adjust="aim your energy at one target and keep it from spreading thin"),
    "JUPITER": dict(
        area="your optimism, your beliefs and your capacity to grow",
        start="begin a course of study, a journey or a venture that widens your horizon",
        use="say yes to an offer, a teacher or a trip that enlarges your world",
        enjoy="be generous and trust that things tend to work out",
        handle="keep your promises and your spending within realistic limits",
        others="weigh the advice and offers you are given, and take none of them on faith",
        adjust="trim a large plan down to a size you can really carry out"),
    "SATURN": dict(
        area="your sense of duty, your ambitions and the structures you rely on",
        start="take on a long-term commitment and build it step by step",
        use="get practical work done and show that you can be relied on",
        enjoy="consolidate what you have built and put your affairs in order",
        handle="accept the limit, do the necessary work and look for no shortcuts",
        others="deal fairly with those in authority and with the people who depend on you",
        adjust="revise a duty or a schedule that no longer fits your life"),
    "URANUS": dict(
        area="your need for freedom and your own original streak",
        start="try something new that expresses your independence",
        use="follow an original idea or a new contact, which may lead somewhere",
        enjoy="experiment, invent and enjoy the freedom you have",
        handle="make the change you need on purpose, before something breaks",
        others="give others the freedom you want for yourself",
        adjust="change a routine that has grown stale"),
    "NEPTUNE": dict(
        area="your dreams, your intuition and your ideals",
        start="begin a creative, spiritual or helping practice",
        use="trust your intuition and give time to music, art or quiet reflection",
        enjoy="let imagination and compassion guide what you do",
        handle="check the facts, keep clear boundaries and don't let hope blind you",
        others="be kind, but see people as they are and not as you wish them to be",
        adjust="bring a vague dream down to one concrete first step"),
    "PLUTO": dict(
        area="your deepest drives and your capacity for renewal",
        start="commit fully to a change that goes to the root",
        use="get to the bottom of a problem and use your influence well",
        enjoy="let go of what you have outgrown and feel the strength that returns",
        handle="give up the need to control and face what you have been avoiding",
        others="recognise power games for what they are and refuse to play them",
        adjust="let go of one old fear or obsession that still rules you"),
    "Part F.": dict(
        area="the well-being and ease your Part of Fortune marks",
        start="do something that makes you genuinely happy",
        use="go where you feel lucky and at ease",
        enjoy="relax and take pleasure in what goes well",
        handle="protect your peace of mind and don't let worry spoil a good thing",
        others="notice who adds to your happiness and who drains it",
        adjust="make one small change that brings more ease into your day"),
    "BML": dict(
        area="the hidden, uncompromising side your Black Moon marks",
        start="be honest about a desire or a refusal you usually keep hidden",
        use="say no where you mean no, and own what you truly want",
        enjoy="trust your instincts even where they go against convention",
        handle="face a buried resentment or desire before it acts on its own",
        others="notice what you see in others that in truth belongs to you",
        adjust="admit a truth about yourself, and let it stand unjudged"),
    "ASC": dict(
        area="your appearance, your manner and the way you meet the world",
        start="make a fresh start in the way you present yourself",
        use="introduce yourself, meet people and make a good first impression",
        enjoy="be openly yourself, since people respond well to it",
        handle="act on your own behalf, calmly, with nothing to defend",
        others="give your partner or the other party a fair hearing",
        adjust="change a little in your appearance or your approach"),
    "MC ": dict(
        area="your career, your reputation and your standing in the world",
        start="take a new step in your career or your public role",
        use="approach superiors, apply, and make your work visible",
        enjoy="let your work speak for itself and accept the recognition",
        handle="face a problem at work directly, since waiting will not make it pass",
        others="balance the demands of your work with those of home and family",
        adjust="bring your ambitions into line with what is realistic now"),
}

# --------------------------------------------------------------------------
# The natal nodes.  A transit to the natal North Node always reaches the
# natal South Node too, in the complementary aspect (see the transiting nodes
# above), and the listing prints both entries.  So an entry on a natal node
# says what the contact does to both ends of the axis: the North Node stands
# for growth and the unfamiliar, the South Node for the familiar, the past
# and what is to be released.  By aspect (order of ASPECTS): how the
# transiting nature meets the axis, and what to do.
# --------------------------------------------------------------------------

AXIS = {
    "N. NODE": [
        "falls on your North Node and so opposes your South Node, pulling you away from the familiar and onto the road you are meant to grow along",
        "sextiles your North Node and trines your South Node, so that what you already know can carry you a step forward",
        "squares both ends of your nodal axis at once, and you stand between the old road of your South Node and the new road of your North Node",
        "trines your North Node and sextiles your South Node, so that growth comes naturally and old skills lend a hand",
        "opposes your North Node and so falls on your South Node, the familiar end of the axis, where something old asks to be finished before you move on",
        "touches your North Node lightly while it stands at an awkward angle to your South Node, so a small step forward means dropping an old routine",
        "nags at your North Node while it strains against your South Node, so doubts about your direction and impatience with old habits come together",
        "strains against your North Node while it rubs at your South Node, and restlessness about where you are going is hard to settle",
        "meets your North Node at an awkward angle and your South Node at a slight one, so the way forward needs an adjustment while the familiar still beckons",
    ],
    "S. NODE": [
        "falls on your South Node and so opposes your North Node: old ties, habits and talents come back into view, and something there has run its course",
        "sextiles your South Node and trines your North Node: old skills are at hand while the new road opens of itself",
        "squares your South Node, and your North Node with it: the pull of the past and the call of the future meet, and you have to choose",
        "trines your South Node and sextiles your North Node, so that past experience helps you onto new ground",
        "opposes your South Node, which puts it right on your North Node, and it leads you away from old habits toward the growth at the other end of the axis",
        "touches your South Node lightly while it meets your North Node at an awkward angle, and the familiar looks more inviting than a path that needs adjusting",
        "rubs at your South Node while it strains against your North Node, so the old irritates you and the new makes you restless",
        "strains against your South Node while it nags at your North Node, and old habits chafe just as your direction feels uncertain",
        "stands at an awkward angle to your South Node and lightly touches your North Node, so an old routine no longer fits and a small new step is possible",
    ],
}

AXIS_ADVICE = {
    "N. NODE": [
        "take a real step toward the future you want to grow into",
        "accept the invitations that move you forward",
        "choose the unfamiliar road that leads somewhere over the easy one that leads nowhere",
        "follow the people and chances that clearly help you grow",
        "finish what is old and familiar before you reach for anything new",
        "take one small step off the beaten track",
        "notice what keeps you on the old road, and loosen its hold a little",
        "let the restlessness point you forward, not back into old habits",
        "correct your course a little toward what truly feeds you",
    ],
    "S. NODE": [
        "thank the old chapter for what it gave, and close it",
        "draw on what you already know and do well",
        "release a habit or a tie that has had its day",
        "share what experience has taught you, and let it open the way ahead",
        "leave an outgrown habit behind you and take the new step",
        "say a quiet goodbye to something small that belongs to the past",
        "let an old regret go before it sours the day",
        "stop defending an old habit that no longer serves you",
        "keep what still serves you from the past and let the rest go",
    ],
}

# A square to the natal North Node is a square to the natal South Node too,
# and both entries print together: the South Node's one tells what the
# transiting point brings there from the side of the past.
SOUTH_NODE_SQUARE = {
    "SUN": "For about two days an old habit of pride gets in the way of a new aim.",
    "MERCURY": "For a day or two old arguments and familiar ways of thinking get in the way of a new plan.",
    "VENUS": "For a couple of days old loyalties and new wishes pull apart, in love or with money.",
    "MARS": "For several days anger at the old and haste toward the new can both cause trouble.",
    "JUPITER": "For a week or two, perhaps again later, it is tempting to promise too much to the old and the new at once.",
    "SATURN": "For weeks, often in three passes, old duties block the way forward until you deal with them.",
    "URANUS": "For months, in up to three passes, a sudden break with the past is possible, wanted or not.",
    "NEPTUNE": "For a year or more, in slow passes, nostalgia and vague hopes blur the choice between old and new.",
    "PLUTO": "For a year or two, in several passes, an old compulsion must die before the new road opens.",
    "MOON": "For a few hours an old mood gets in the way of what needs doing.",
}

# The transiting South Node square the natal axis, told apart from the
# transiting North Node's square printed beside it.
SOUTH_NODE_SQUARING_AXIS = {
    "N. NODE": "squares your North Node and your South Node alike, so that the old road and the new one cross at right angles",
    "S. NODE": "squares your South Node and your North Node, and the habits of the past stand across the path of your growth",
}

# The transiting nodes in aspect to the natal nodes: a phase of the nodal
# cycle of 18.6 years, reached at the same time after each nodal return and
# before the next.  The listing prints four entries for one phase (each
# transiting node to each natal node), so the timing is told four ways.
# Phase = the angle of the transiting North Node to the natal North Node.
COMPLEMENT = {"conjunct": "opposite", "opposite": "conjunct", "sextile": "trine",
              "trine": "sextile", "square": "square", "s.sextile": "quincunx",
              "quincunx": "s.sextile", "s.square": "ses.square", "ses.square": "s.square"}

NODAL_PHASE = {   # aspect: (years from a nodal return, how long it holds)
    "sextile": ("three years", "some weeks"),
    "trine": ("six years", "some weeks"),
    "square": ("four and a half years", "some weeks"),
    "s.sextile": ("a year and a half", "a couple of weeks"),
    "s.square": ("two and a quarter years", "a couple of weeks"),
    "ses.square": ("seven years", "a couple of weeks"),
    "quincunx": ("nearly eight years", "a couple of weeks"),
}

NODAL_PHASE_TOLD = {
    ("N. NODE", "N. NODE"): "This phase of the nodal cycle comes about {y} after each nodal return and again {y} before the next, and lasts {d}.",
    ("N. NODE", "S. NODE"): "About {y} after each nodal return, and again {y} before the next, the North Node keeps this angle to your South Node for {d}.",
    ("S. NODE", "N. NODE"): "The South Node holds this angle to your North Node for {d}, about {y} after each nodal return and again before the next.",
    ("S. NODE", "S. NODE"): "For {d}, about {y} away from a nodal return, the South Node stands at this angle to its birth place.",
}


def nodal_phase(t, a, n):
    """The timing sentence of transiting node t in aspect a to natal node n."""
    phase = a if t == n else COMPLEMENT[a]
    years, lasts = NODAL_PHASE[phase]
    told = NODAL_PHASE_TOLD[(t, n)].format(y=years, d=lasts)
    return told[0].upper() + told[1:]


# A conjunction with the natal South Node closes a chapter: what each
# transiting point brings there, in place of its usual conjunction sentence.
SOUTH_NODE_CONJUNCTION = {
    "SUN": "For a day or two, once a year, an old role or an old talent is in the light again, and you can see clearly what to keep and what to let go.",
    "MERCURY": "For a day or two, longer when Mercury slows down to turn, old conversations, old plans and familiar ways of thinking come back to be reviewed.",
    "VENUS": "For two or three days old affections, old pleasures and familiar comforts call you back.",
    "MARS": "For several days, and for weeks when Mars turns retrograde, energy goes into old quarrels and familiar habits, and finishing pays better than starting.",
    "JUPITER": "For a week or two, perhaps again later, old skills pay off and past kindness is returned, though growth does not lie in doing more of the same.",
    "SATURN": "For weeks, often in three passes, old duties and old debts come due, and what has outlived its use is plain to see.",
    "URANUS": "For months, in up to three passes, sudden events break old patterns and loosen ties you thought were fixed.",
    "NEPTUNE": "For a year or more old attachments and old ideals slowly dissolve, and nostalgia can cloud the view.",
    "PLUTO": "For a year or two something old comes to a deep and final end, and its passing frees a strength you had forgotten.",
    "MOON": "For a few hours old moods and family feelings come up, familiar and easy to slip into.",
}

# --------------------------------------------------------------------------
# Hand-written entries for the combinations whose classic meaning matters.
# --------------------------------------------------------------------------

CLASSIC = {
    # The Sun
    "SUN conjunct SUN": "Your solar return: the Sun comes back to where it stood at your birth, and a new personal year begins. Energy and confidence renew themselves for the days around your birthday. Set an intention for the year ahead and do one thing that expresses who you are becoming.",
    "SUN conjunct MC ": "Once a year the Sun crosses the top of your chart, and for a day or two your work and public image are in the light. Superiors notice what you do, for good or ill. Present your achievements, ask for the meeting you want, and act as the person your position calls for.",
    "SUN conjunct ASC": "The Sun rises over your Ascendant, the start of your personal year in the houses: you are more visible and people respond to you directly. Energy and presence are strong for a day or two. Take the lead, show your face, and begin something in your own name.",
    "SUN opposite SUN": "Half a year from your birthday the Sun faces its birth place, and for a day or two others hold the stage. Your aims are weighed against those of partners and rivals. Listen more than you assert, and let the comparison show you where to change course.",
    # Mercury, Venus, Mars
    "MERCURY conjunct MERCURY": "Mercury returns to its birth place, and for a day or two your mind works in its most natural way. Ideas, plans and conversations begin a new round. Write down the thought that keeps coming back; it is the seed of the next months' thinking.",
    "VENUS conjunct VENUS": "Venus returns to its birth place, roughly once a year: your way of loving and enjoying begins a new cycle. For two or three days you are more attractive and more at ease with pleasure. Renew a friendship, make something beautiful, or decide what you truly value now.",
    "VENUS conjunct MARS": "Venus meets your natal Mars, warming desire with affection for two or three days. Attraction is strong, and it is easy to win people over by being bold and kind at once. Ask the person you like out, or bring charm to a task that needs energy.",
    "MARS conjunct VENUS": "Mars heats your natal Venus for several days: passion, desire and attraction are in the air, and so are jealousy and impatience in love. Spending can be impulsive too. Act on an attraction openly, but give the other person room to answer.",
    "MARS conjunct SUN": "Mars crosses your natal Sun, a charge of energy, courage and ambition that lasts several days. You want to win, and you may quarrel with anyone who stands in your way. Start the physical or demanding task now, and mind your temper and your speed.",
    "MARS conjunct MARS": "Your Mars return, about every two years: a new cycle of effort and desire begins. For several days your drive is at its most natural and direct. Choose the goal you will fight for over the next two years and take the first concrete step toward it.",
    "MARS square SATURN": "Mars presses on your natal Saturn for several days: the urge to act meets a wall of limits, rules or fatigue, and frustration builds. Forcing things now breaks them. Work slowly and carefully, respect the limits of your body, and treat the obstacle as a job to be done.",
    # Jupiter
    "JUPITER conjunct SUN": "Jupiter joins your natal Sun, once in about twelve years: confidence, health and good will grow, and doors open more easily than usual. It lasts a week or two, perhaps again later in the year. Aim higher, ask for more, and watch only that optimism does not turn into overreach.",
    "JUPITER conjunct MC ": "Jupiter crosses your Midheaven, one of the best times in twelve years for career and reputation. Promotion, recognition or a wider public role are within reach for some weeks. Make your ambitions known, accept the larger responsibility, and keep your promises modest enough to fulfil.",
    "JUPITER conjunct ASC": "Jupiter rises over your Ascendant: you feel larger, freer and more hopeful, and others meet you with good will. It lasts a week or two and may return. Begin a new venture, travel or study, and look after your weight and your spending, which grow along with everything else.",
    "JUPITER conjunct JUPITER": "Your Jupiter return, about every twelve years: a new cycle of growth, learning and faith begins. What you set out to learn or build now can carry you for a decade. Choose a long horizon and commit to a course of study, a journey or a venture that enlarges your life.",
    "JUPITER trine SUN": "Jupiter's trine to your Sun is one of the kindest transits: health, confidence and goodwill flow for a week or two, perhaps again later. Things you attempt tend to succeed. Use it for something worthwhile rather than just enjoying the comfort.",
    "JUPITER conjunct VENUS": "Jupiter enlarges your natal Venus: love, friendship, pleasure and money thrive for a week or two. Generosity is returned and social life flourishes. Enjoy it fully, and keep an eye on spending and indulgence, which grow just as easily.",
    "JUPITER opposite SUN": "Jupiter opposes your natal Sun: others bring offers and promises, and your own appetite for more is large. For a week or two, perhaps again later, the risk is overcommitment and arrogance. Say yes to what you can carry, and no to what only flatters you.",
    "JUPITER conjunct MOON": "Jupiter crosses your natal Moon: for a week or two, perhaps again later, feelings are generous and home life is warm, and family or a move may bring growth. You are more sympathetic and more popular. Open your home to others, and keep an eye on comfort eating.",
    "JUPITER square SUN": "Jupiter squares your natal Sun: for a week or two, perhaps again later, confidence runs ahead of reality, and promises, spending and plans grow too large. Luck is still with you if you stay sober. Aim high but count the cost, and say no to what only flatters you.",
    "JUPITER opposite JUPITER": "Jupiter opposes its birth place, about six years after each Jupiter return: the plans of the cycle are tested against the world, and others show you where your beliefs stop fitting. For a week or two, perhaps again later, review what you have taken on, and keep only what still makes you grow.",
    # Saturn
    "SATURN conjunct SUN": "Saturn crosses your natal Sun, a turning point that comes about every 29 years: energy is lower, responsibilities are heavier, and your life asks what you really stand for. It works for weeks, often in three passes. Simplify, commit to what is essential, and build slowly; what you found now lasts.",
    "SATURN square SUN": "Saturn squares your natal Sun, one of the classic tests of a life: duties, limits and other people's expectations press on your confidence and your health. It works for weeks and often comes back in three passes. Cut what drains you, keep regular hours, and put steady effort into the one aim you are willing to build slowly.",
    "SATURN opposite SUN": "Saturn opposes your natal Sun: the outside world, a partner or an authority sets limits and asks you to account for yourself. For weeks, in up to three passes, efforts seem to meet resistance. Finish what you started, drop what no longer works, and accept the verdict where it is fair.",
    "SATURN conjunct MOON": "Saturn settles on your natal Moon for some weeks: feelings are sober, perhaps lonely, and family duties weigh more. Old emotional habits show their cost. Take care of your body, keep a calm routine, and give emotional support where it is needed without neglecting your own.",
    "SATURN conjunct SATURN": "Your Saturn return, at about 29 and again at about 58: the structures of your life are tested, and what is false or outgrown falls away. It works over most of a year, often in three passes. Take full responsibility for the life you want and lay foundations you are willing to stand on for decades.",
    "SATURN opposite SATURN": "Saturn opposes its birth place, around the age of fourteen, forty-four and seventy-three: what you built meets the demands of the world and is weighed. For weeks, in up to three passes, you review your commitments. Keep what has proved itself and renegotiate what has become a burden.",
    "SATURN square SATURN": "Saturn squares its birth place, about every seven years: a checkpoint in the long cycle, when the structures of your life need repair or rebuilding. Delays and extra duties come for weeks, often in three passes. Do the maintenance work now, and the next seven years rest on firmer ground.",
    "SATURN conjunct ASC": "Saturn crosses your Ascendant, the start of a new roughly 29-year cycle in how you present yourself: you look and feel more serious, and others hold you to account. It works for weeks, often in three passes. Take on responsibility in your own name, look after your health, and accept a slower pace.",
    "SATURN conjunct MC ": "Saturn reaches your Midheaven, the peak of its cycle through your houses: your career is judged on what you have built, with recognition if it is solid and a setback if it is not. It works for weeks, often in three passes. Take on the responsibility you have earned and be ready to carry it.",
    "SATURN conjunct VENUS": "Saturn weighs on your natal Venus for some weeks: love and friendship are tested for substance, money is tight, and pleasure seems scarce. Relationships that are real deepen; those that are not can end. Be loyal where it is deserved and frugal without becoming cold.",
    "SATURN square MOON": "Saturn squares your natal Moon: for weeks, often in three passes, feelings are heavy and duties at home or at work leave little room for what you need. Loneliness or family strain can surface. Keep a calm routine, say plainly what help you need, and don't mistake a hard season for a hard life.",
    "SATURN square MC ": "Saturn squares your Midheaven: for weeks, often in three passes, career and home pull against each other, and setbacks at work show where the structure is weak. Do the solid work that nobody sees, mend the weak points, and take the long view of your ambitions.",
    "SATURN opposite ASC": "Saturn crosses your Descendant, opposite the Ascendant: for weeks, often in three passes, partnerships are tested for commitment and fairness. A relationship may become binding, or end. Be serious with the people who matter to you, and keep the agreements you make.",
    # Uranus
    "URANUS conjunct SUN": "Uranus crosses your natal Sun, a once-in-a-lifetime awakening: the urge to be yourself breaks through habits, roles and expectations. It lasts months, often in three passes, and events come suddenly. Make the change you truly need with a clear head, and leave what you must leave without burning every bridge.",
    "URANUS square SUN": "Uranus squares your natal Sun: for months, in up to three passes, restlessness and sudden events shake the way you live. The harder you cling to a rigid situation, the harder it breaks. Decide what freedom you need and change course deliberately before circumstances do it for you.",
    "URANUS opposite URANUS": "Uranus opposes its birth place, around the age of forty: the classic mid-life awakening. What you have neglected of yourself demands a place, through restlessness, new interests or sudden changes, for months in up to three passes. Give your unlived side room, but change your life rather than wreck it.",
    "URANUS conjunct MOON": "Uranus crosses your natal Moon: feelings, home and family life are stirred up for months, and moves, sudden moods or new household arrangements are likely. Emotional habits loosen. Allow yourself the independence you need and give the people close to you clear warning of the changes you make.",
    "URANUS conjunct ASC": "Uranus crosses your Ascendant: for months you want to look, act and live differently, and others notice the change. Sudden new contacts and sudden departures are possible. Try out the new image and the new freedom, and keep enough stability that you can land on your feet.",
    "URANUS conjunct MC ": "Uranus reaches your Midheaven: career and public standing are open to sudden change for months, with surprise openings, a change of direction or a break with an employer. Prepare for independence rather than fearing it, and let your original talents show at work.",
    "URANUS opposite SUN": "Uranus opposes your natal Sun: for months, in up to three passes, other people or sudden events disrupt your plans and force you to decide how free you want to be. Partnerships may change abruptly. Stay open to the new, but don't let restlessness push you into breaks you will regret.",
    "URANUS square URANUS": "Uranus squares its birth place, around the age of twenty-one and again in the early sixties: a turn of the long cycle of independence, when you claim freedom from what others expect of you. For months, in up to three passes, change is in the air. Make the break you truly need, with a plan for what comes after.",
    "URANUS conjunct URANUS": "Uranus completes its circle and returns to its birth place, around the age of eighty-four: a rare second awakening. For months you are free to be entirely yourself. Let go of what convention still asks of you, and enjoy the independence you have earned.",
    # Neptune
    "NEPTUNE conjunct SUN": "Neptune dissolves the edges of your natal Sun for a year or more: identity and aims soften, energy may ebb, and ideals, art or spirituality take on a new importance. It is easy to lose your way or to be misled. Follow the inspiration, but keep your feet on the ground and your contracts in writing.",
    "NEPTUNE square SUN": "Neptune squares your natal Sun: for a year or more, in slow passes, confusion, fatigue or disappointment undermine your sense of direction. Things are not what they seem, including your own motives. Make no big decision on a hunch, check the facts twice, and give your health and your ideals equal care.",
    "NEPTUNE opposite SUN": "Neptune opposes your natal Sun: for a year or more others may deceive or disappoint you, or draw you into rescuing them. Your own energy and clarity can be low. See people as they are, keep your boundaries, and let compassion guide you without letting it drain you.",
    "NEPTUNE square NEPTUNE": "Neptune squares its birth place, in the early forties: the dreams of youth meet the facts of mid-life, and some illusions dissolve. For a year or more, in slow passes, you may feel unsure what to believe. Let go of what was only wishful and keep the ideals that still move you.",
    "NEPTUNE conjunct ASC": "Neptune crosses your Ascendant: for a year or more you become more sensitive, more impressionable and harder for others to pin down. Your image blurs or becomes more poetic. Protect your health and your boundaries, and let the new sensitivity serve art or kindness.",
    "NEPTUNE conjunct MOON": "Neptune crosses your natal Moon: for a year or more, feelings become finer and harder to read, and home or family matters may be unclear. You absorb the moods of others easily. Keep quiet time for yourself, watch what you drink and take, and let compassion flow without losing your footing.",
    "NEPTUNE conjunct MC ": "Neptune reaches your Midheaven: for a year or more, your career aims dissolve or turn toward art, healing or service, and your public image becomes less sharply defined. Be wary of vague promises at work. Follow the calling that moves you, but keep your professional facts in order.",
    # Pluto
    "PLUTO conjunct SUN": "Pluto crosses your natal Sun, a slow and deep transformation of your identity and will that works for a year or two. Power struggles, endings and a strong drive to change are part of it. Let go of what is no longer yours, face the crisis rather than avoid it, and you come out stronger.",
    "PLUTO square SUN": "Pluto squares your natal Sun: for a year or two, in several passes, pressure from authority, rivals or circumstances forces you to change how you use your power. Resistance only deepens the struggle. Find out what must end, end it cleanly, and put your strength into what you rebuild.",
    "PLUTO opposite MOON": "Pluto opposes your natal Moon: for a year or two, deep emotional pressure comes through others, a family tie, a partner or a crisis at home, and old feelings surface with force. Control and dependence are the themes. Face the feelings rather than bury them, refuse emotional power games, and let the old pattern die.",
    "PLUTO conjunct MOON": "Pluto crosses your natal Moon: for a year or two, your emotional life is transformed from within, with intense feelings, changes at home or in the family, and old hurts rising to be healed. Let the feelings come, seek help if they are heavy, and make peace with the past.",
    "PLUTO square MOON": "Pluto squares your natal Moon: for a year or two, in several passes, emotional crises and compulsive moods force old patterns into the open, often through home or family. What you try to control slips away. Let the hard feelings be felt, and rebuild your security on something truer.",
    "PLUTO square PLUTO": "Pluto squares its birth place, for most people somewhere between the late thirties and the early sixties: a deep mid-life reckoning with power, fear and what you want to leave behind. It works for a year or more. Face what you have avoided, and let the old compulsion go.",
    "PLUTO conjunct ASC": "Pluto crosses your Ascendant: for a year or two, the way you present yourself is transformed from the ground up, and others feel your new intensity. Relationships based on control are tested. Let the old persona go, and use your presence honestly rather than to dominate.",
    "PLUTO conjunct MC ": "Pluto reaches your Midheaven: for a year or two, your career and standing go through a deep change, a rise to influence, the end of a path, or both. Power struggles with authority are likely. Take the role you are ready for, and wield influence openly and fairly.",
    "PLUTO conjunct VENUS": "Pluto crosses your natal Venus: for a year or two, love, desire and money are intensified and transformed, with passionate attachments, jealousy, or the end of a relationship that has run its course. Love deeply without possessing, and ask what you truly value.",
    "PLUTO opposite SUN": "Pluto opposes your natal Sun: for a year or two, powerful people or circumstances confront you and challenge the way you use your will. Struggles over control are likely, at work or in close relationships. Hold your ground where you are right, yield where you are not, and let the conflict change you for the better.",
    # The Moon
    "MOON conjunct MOON": "Your lunar return, once a month: the Moon comes back to its birth place and your emotional month begins again. For a few hours your needs are plain to feel. Notice what you long for, and give yourself a moment of rest, care or good food.",
    "MOON conjunct SUN": "The Moon passes over your natal Sun, once a month for a few hours: heart and will agree, and you feel more whole. It is a good moment to begin something small. Do one thing that expresses who you are, and notice how it feels.",
    # The nodes
    "N. NODE conjunct N. NODE": "Your nodal return, at about 19, 37, 56 and 74: the North Node comes back to its birth place, the South Node to its own, and the path of growth opens again. For some weeks, meetings and choices carry a sense of destiny. Take the step that feels new and right rather than the one that is merely comfortable.",
    "N. NODE conjunct S. NODE": "The North Node crosses your natal South Node, about nine years after each nodal return: the axis of the nodes is reversed, and the pull of the past is strong. Old situations and people return for some weeks. Settle what is unfinished, and take from it what helps you move on.",
    "S. NODE conjunct S. NODE": "The South Node comes back to its birth place while the North Node returns to its own, at your nodal return: old habits, talents and ties resurface for some weeks. Some of them are gifts and some are ballast. Keep what still serves you and lay down the rest without regret.",
    "S. NODE conjunct N. NODE": "The South Node crosses your natal North Node, the reversed position of the nodes: for some weeks, the way forward seems blocked by old duties or by people from the past. The delay is part of the path. Complete what asks to be completed, then return to your own direction.",
    "N. NODE opposite N. NODE": "The North Node stands opposite its birth place, on your natal South Node, the reversal of the nodes about nine years after each nodal return: the past pulls hard and old situations return for some weeks. Finish what was left undone, and take from it only what helps you move forward.",
    "S. NODE opposite S. NODE": "The South Node stands opposite its birth place, on your natal North Node's side of the axis: the nodes are reversed, and for some weeks the way ahead asks you to complete old business first. Be patient with delays, and settle old accounts before you start anything new.",
    "N. NODE opposite S. NODE": "The North Node stands opposite your natal South Node, that is on your natal North Node: your nodal return, at about 19, 37, 56 and 74. For some weeks, old habits lose their hold and the road of growth opens again. Say yes to the new situation that feels right, even if it is unfamiliar.",
    "S. NODE opposite N. NODE": "The South Node stands opposite your natal North Node, so the North Node has come home: the time of your nodal return. For some weeks, what you have outgrown falls away behind you. Let it go without regret and turn toward the direction that feels like your own.",
    "N. NODE conjunct SUN": "The North Node crosses your natal Sun while the South Node stands opposite: for some weeks, meetings and chances point toward a fuller expression of who you are, and an old role loosens its hold. People who help you grow appear, sometimes in prominent places. Step forward and accept the role that is offered, even if it is unfamiliar.",
    "N. NODE conjunct MOON": "The North Node crosses your natal Moon: for some weeks, family, home and emotional bonds become the road to growth, while the South Node across the chart takes the pull out of old duties. A new tie or a new home may begin. Let your feelings guide your choices, and welcome the people who bring warmth.",
    "N. NODE conjunct ASC": "The North Node crosses your Ascendant, with the South Node on your Descendant: for some weeks, new people enter your life and the way you present yourself starts to change, while partnerships that run on old habit lose their grip. The meetings feel timely. Be open to the contacts that come, and show yourself as the person you want to become.",
    "S. NODE conjunct SUN": "The South Node crosses your natal Sun, with the North Node opposite: for some weeks, a part of your identity that belongs to the past is ready to be laid down, and growth comes through the people across from you. Energy may feel low, and old roles call you back. Rest, finish what is old, and don't mistake the familiar for your future.",
    "S. NODE conjunct MOON": "The South Node crosses your natal Moon, with the North Node opposite: for some weeks, old emotional patterns and family ties come back into view, and the world outside the home calls you on. It is a time for completion rather than new attachments. Make peace with what was, and let a dependence that holds you back dissolve.",
}

# --------------------------------------------------------------------------
# Retrograde notes.
# --------------------------------------------------------------------------

RETRO = {
    "MERCURY": "Mercury appears to move backward three or four times a year, for about three weeks each time. Messages go astray, travel plans change and machines misbehave more than usual, while thinking turns back over old ground. Revise, repair and reconsider rather than launching new plans, and read contracts twice before you sign.",
    "VENUS": "Venus turns retrograde for about six weeks every year and a half. Old loves and old questions of value come back, and tastes can change. Reconsider what and whom you truly love before committing to a new relationship or an expensive purchase.",
    "MARS": "Mars turns retrograde for about two and a half months every two years. Energy turns inward, efforts stall or must be redone, and anger that is held back can simmer. Finish and repair rather than start new battles, and look after your strength.",
    "JUPITER": "Jupiter turns retrograde for about four months each year. Growth turns inward: plans, beliefs and hopes are reviewed rather than expanded. Use the time to reflect on what you really want to grow, and let outward expansion wait.",
    "SATURN": "Saturn turns retrograde for about four and a half months each year. Old responsibilities and unfinished work come back to be dealt with, and structures are inspected before they are built upon. Catch up on what was neglected and strengthen what you already have.",
    "URANUS": "Uranus is retrograde for about five months each year. The urge for change works inwardly, and freedoms you seek are thought through before they are taken. Let new ideas mature in private before you act on them.",
    "NEPTUNE": "Neptune is retrograde for about five months each year. Illusions fade more easily and the inner life grows quieter and clearer. It is a good time to look at your dreams honestly and to see through a confusion that has lasted.",
    "PLUTO": "Pluto is retrograde for about five months each year. Deep processes work below the surface, and old fears or power issues can be examined in private. Use the time for inner work and for letting go, rather than for forcing outward change.",
}

# --------------------------------------------------------------------------

ARTICLE_NAMES = {"N. NODE": "the North Node", "S. NODE": "the South Node"}


def variant(phrase, i):
    """A phrase that is either one wording or a list of wordings taken in turn."""
    return phrase[i % len(phrase)] if isinstance(phrase, list) else phrase


def compose(t, ti, a, ai, n, ni):
    """The body of transiting point t, aspect a, natal name n as text."""
    key = "%s %s %s" % (t, a, n)
    if key in CLASSIC:
        return CLASSIC[key]
    # Rotate the phrasings so that neighbouring entries read differently.
    nature = NATURE[t][(ni + ai) % 3]
    if n in AXIS:
        axis = AXIS[n][ai]
        if t == "S. NODE" and a == "square":
            axis = SOUTH_NODE_SQUARING_AXIS[n]
        s1 = "%s %s." % (nature, axis)
        s2 = variant(BRINGS[t][ai], ni)
        if t in AXIS:
            s2 = nodal_phase(t, a, n)
        elif n == "S. NODE" and a == "conjunct":
            s2 = SOUTH_NODE_CONJUNCTION[t]
        elif n == "S. NODE" and a == "square":
            s2 = SOUTH_NODE_SQUARE[t]
        s3 = "%s, %s." % (variant(OPENER[t][OPENER_OF[a]], ni + ai), AXIS_ADVICE[n][ai])
        return " ".join([s1, s2, s3])
    pt = NATAL_POINTS[n]
    relations = RELATION_OF_POINT.get((t, a), RELATION[a])
    relation = relations[(ni + ti) % 3].format(a=pt["area"])
    kind = ADVICE_KIND_OF_POINT.get((t, a), ADVICE_KIND[a])
    s1 = "%s %s." % (nature, relation)
    s2 = variant(BRINGS[t][ai], ni)
    s3 = "%s, %s." % (variant(OPENER[t][OPENER_OF[a]], ni + ai), pt[kind])
    return " ".join([s1, s2, s3])


def wrap(body):
    lines = textwrap.wrap(body, width=WIDTH - len(INDENT), break_long_words=False,
                          break_on_hyphens=False)
    return [INDENT + line for line in lines]


def entry_lines(heading, body):
    return [heading] + wrap(body) + [""]


def write_file(name, entries):
    lines = []
    for heading, body in entries:
        lines.extend(entry_lines(heading, body))
    while lines and lines[-1] == "":
        lines.pop()
    text = "\r\n".join(lines) + "\r\n"
    text.encode("ascii")  # plain ASCII only: raises otherwise
    with open(os.path.join(APP, name), "wb") as f:
        f.write(text.encode("ascii"))


def transit_entries(ti):
    t = TRANSITING[ti][0]
    out = []
    for ni, n in enumerate(NATAL):
        for ai, a in enumerate(ASPECTS):
            out.append(("%s %s %s" % (t, a, n), compose(t, ti, a, ai, n, ni)))
    return out


def main():
    unused = set(CLASSIC) - {"%s %s %s" % (t, a, n) for t, _ in TRANSITING
                             for a in ASPECTS for n in NATAL}
    if unused:
        sys.exit("hand-written entries with keys that are never looked up: %s" % sorted(unused))
    write_file("RETRO.TXT", [("%s Retrograde" % p, RETRO[p]) for p in RETROGRADE])
    for ti, (t, fname) in enumerate(TRANSITING):
        write_file(fname, transit_entries(ti))
    print("wrote RETRO.TXT (%d entries) and %d transit files (%d entries each) in %s"
          % (len(RETROGRADE), len(TRANSITING), len(ASPECTS) * len(NATAL), APP))


if __name__ == "__main__":
    main()
