#!/usr/bin/python3
"""Writes the natal aspect texts of the program folder: Sun.TXT .. Pluto.TXT,
N_Node.TXT, S_Node.TXT, P_of_F.TXT and Asc.TXT.

Each file holds the entries of the aspects its point makes to every later
point: "Sun blending with Moon", "Sun sextile Moon" and so on, with the seven
aspect words of the natal report.  An entry whose second point is the
Ascendant is headed with the full word "Ascendant", so the same heading serves
the report's key ("... Asc") and the meanings window's key ("... Ascendant").

The texts are built from the tables below: per point its principle, sphere,
drive, gift, shadow, outlet and field; per pair its theme and, for the
classic pairs, lines written for the pair; per aspect word several variants
of each sentence, every one naming or describing both points, chosen so
that entries a reader may meet in one report differ.  A contact with one
lunar node is read as one end of the nodal axis: its entry names the aspect
to both nodes and points to the other node's entry, which the report prints
beside it.  Combinations that the sky cannot produce (the Sun and Mercury
never more than 28 degrees apart, the nodes always opposite) have entries
written for them by hand.

Run with /usr/bin/python3 from anywhere; the files are written to ../app.
tools/check_aspect_texts.py proves that every key the program can compose
finds its own entry.
"""

import hashlib
import os
import textwrap

APP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app")

# Traditional point names in traditional order (1..15).  Chiron never takes
# part in the aspect section.
ORDER = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
         "Uranus", "Neptune", "Pluto", "N_Node", "S_Node", "P_of_F", "Asc",
         "M_Heaven"]

# The point files written here: every first point of the report.
FILES = ORDER[:14]

# Aspect words: the word, its family, and a short tag used in variant choice.
WORDS = ["blending with", "harmonizing with", "discordant to",
         "sextile", "trine", "square", "opposite"]

# The name a heading gives the second point.
HEADING_NAME = {p: p for p in ORDER}
HEADING_NAME["Asc"] = "Ascendant"

# ---------------------------------------------------------------------------
# Points.
#   name:   as used in a sentence
#   prin:   three phrasings of its principle (noun phrases)
#   sphere: where it shows in life
#   wants:  what it strives for, as "to ..."
#   gift:   its good expression
#   shadow: its difficult expression
P = {
    "Sun": dict(
        name="the Sun",
        prin=["the conscious will", "your sense of identity and purpose",
              "the will to be yourself"],
        sphere="self-expression, vitality and the pursuit of recognition",
        wants="to be recognised for who you are",
        gift="warmth and confidence",
        shadow="pride and a hunger for applause"),
    "Moon": dict(
        name="the Moon",
        prin=["your feelings and instincts", "the need for safety and belonging",
              "your emotional habits"],
        sphere="home, family, moods and daily routine",
        wants="to feel safe and cared for",
        gift="sensitivity and a caring instinct",
        shadow="moodiness and a clinging to the familiar"),
    "Mercury": dict(
        name="Mercury",
        prin=["the thinking mind", "perception and speech",
              "the urge to learn and to communicate"],
        sphere="thought, conversation, study and short journeys",
        wants="to understand and to be understood",
        gift="a quick, curious mind",
        shadow="nervous restlessness and scattered thinking"),
    "Venus": dict(
        name="Venus",
        prin=["love and attraction", "your sense of value and beauty",
              "the wish for harmony"],
        sphere="love, friendship, art, money and pleasure",
        wants="to love, to be loved and to enjoy",
        gift="charm and a fine sense of taste",
        shadow="self-indulgence and a wish to please at any price"),
    "Mars": dict(
        name="Mars",
        prin=["drive and desire", "courage and the will to act",
              "your capacity for assertion"],
        sphere="action, competition, sexuality and physical energy",
        wants="to act and to win",
        gift="courage and initiative",
        shadow="impatience and quick anger"),
    "Jupiter": dict(
        name="Jupiter",
        prin=["faith and the urge to grow", "optimism and generosity",
              "the search for meaning"],
        sphere="education, travel, belief, law and good fortune",
        wants="to grow, to explore and to find meaning",
        gift="optimism and a broad outlook",
        shadow="excess and overconfidence"),
    "Saturn": dict(
        name="Saturn",
        prin=["discipline and structure", "responsibility and the sense of limits",
              "patience and the lessons of time"],
        sphere="work, duty, authority and long-term ambition",
        wants="to build something that lasts",
        gift="patience and reliability",
        shadow="fear, rigidity and self-doubt"),
    "Uranus": dict(
        name="Uranus",
        prin=["the urge for freedom", "originality and sudden insight",
              "the drive to break with convention"],
        sphere="sudden change, invention, technology and group causes",
        wants="to be free and to do things differently",
        gift="originality and independent insight",
        shadow="restlessness and rebellion for its own sake"),
    "Neptune": dict(
        name="Neptune",
        prin=["imagination and compassion", "the longing for the ideal",
              "sensitivity to the unseen"],
        sphere="dreams, art, music, spirituality and service to others",
        wants="to merge with something greater than yourself",
        gift="imagination and empathy",
        shadow="confusion and the wish to escape"),
    "Pluto": dict(
        name="Pluto",
        prin=["the power to transform", "intensity and regeneration",
              "the urge to reach the root of things"],
        sphere="crisis and renewal, shared resources and hidden matters",
        wants="to transform and to get to the bottom of things",
        gift="depth and resilience",
        shadow="compulsion and the need for control"),
    "N_Node": dict(
        name="the North Node",
        prin=["the path of growth", "the direction of your development",
              "what this life asks you to learn"],
        sphere="new experiences and the people who help you grow",
        wants="to grow into what is still unfamiliar",
        gift="a sense of purpose that draws you forward",
        shadow="unease at leaving familiar ground"),
    "S_Node": dict(
        name="the South Node",
        prin=["your inborn habits and skills", "what comes easily from the past",
              "the familiar ground you fall back on"],
        sphere="old habits, inherited talents and what you do without thinking",
        wants="to rest in what is already known",
        gift="skills you seem to have been born with",
        shadow="repetition and the pull of the easy way"),
    "P_of_F": dict(
        name="the Part of Fortune",
        prin=["your natural good fortune", "the point of ease and well-being",
              "the luck that comes unasked"],
        sphere="well-being, worldly success and the things that bring you joy",
        wants="to find ease, prosperity and contentment",
        gift="a knack for good timing",
        shadow="complacency and idle waiting for luck"),
    "Asc": dict(
        name="the Ascendant",
        prin=["the personality you show", "your manner and outlook",
              "the way you meet the world"],
        sphere="first impressions, appearance and the way you start things",
        wants="to make your own mark on every new situation",
        gift="a vivid and recognisable presence",
        shadow="self-consciousness and a mask worn too tightly"),
    "M_Heaven": dict(
        name="the Midheaven",
        prin=["your public standing and aims", "vocation and reputation",
              "the goal you steer your life toward"],
        sphere="career, reputation and your place in the world",
        wants="to achieve a standing in the world",
        gift="a clear sense of vocation",
        shadow="a life measured only by status"),
}

# ---------------------------------------------------------------------------
# Pair themes: what the two points bring together, as a plural noun phrase.
THEME = {
    ("Sun", "Moon"): "will and feeling",
    ("Sun", "Mercury"): "identity and intellect",
    ("Sun", "Venus"): "self-expression and affection",
    ("Sun", "Mars"): "will and drive",
    ("Sun", "Jupiter"): "purpose and faith",
    ("Sun", "Saturn"): "self-confidence and responsibility",
    ("Sun", "Uranus"): "identity and the need for freedom",
    ("Sun", "Neptune"): "purpose and imagination",
    ("Sun", "Pluto"): "the will and the urge for power",
    ("Sun", "N_Node"): "your sense of self and your direction in life",
    ("Sun", "S_Node"): "your sense of self and your inherited habits",
    ("Sun", "P_of_F"): "vitality and good fortune",
    ("Sun", "Asc"): "your inner identity and your outward manner",
    ("Sun", "M_Heaven"): "identity and public aims",
    ("Moon", "Mercury"): "feeling and thought",
    ("Moon", "Venus"): "emotional needs and affection",
    ("Moon", "Mars"): "feeling and desire",
    ("Moon", "Jupiter"): "feeling and generosity",
    ("Moon", "Saturn"): "emotional needs and self-control",
    ("Moon", "Uranus"): "the need for security and the need for freedom",
    ("Moon", "Neptune"): "feeling and imagination",
    ("Moon", "Pluto"): "the need for closeness and the urge to transform",
    ("Moon", "N_Node"): "emotional habits and the call to grow",
    ("Moon", "S_Node"): "emotional habits and old, inherited patterns",
    ("Moon", "P_of_F"): "emotional well-being and good fortune",
    ("Moon", "Asc"): "your feelings and the face you show",
    ("Moon", "M_Heaven"): "private needs and public life",
    ("Mercury", "Venus"): "thought and taste",
    ("Mercury", "Mars"): "thought and action",
    ("Mercury", "Jupiter"): "detail and the broad view",
    ("Mercury", "Saturn"): "thought and discipline",
    ("Mercury", "Uranus"): "reason and intuition",
    ("Mercury", "Neptune"): "logic and imagination",
    ("Mercury", "Pluto"): "the mind and the urge to probe",
    ("Mercury", "N_Node"): "your way of thinking and the lessons ahead",
    ("Mercury", "S_Node"): "your way of thinking and old mental habits",
    ("Mercury", "P_of_F"): "intelligence and good fortune",
    ("Mercury", "Asc"): "your mind and your manner",
    ("Mercury", "M_Heaven"): "intellect and vocation",
    ("Venus", "Mars"): "love and desire",
    ("Venus", "Jupiter"): "pleasure and abundance",
    ("Venus", "Saturn"): "love and commitment",
    ("Venus", "Uranus"): "affection and independence",
    ("Venus", "Neptune"): "love and the ideal",
    ("Venus", "Pluto"): "love and passion",
    ("Venus", "N_Node"): "love and the way forward",
    ("Venus", "S_Node"): "love and familiar patterns of affection",
    ("Venus", "P_of_F"): "pleasure and prosperity",
    ("Venus", "Asc"): "charm and personal presence",
    ("Venus", "M_Heaven"): "grace and public standing",
    ("Mars", "Jupiter"): "energy and enthusiasm",
    ("Mars", "Saturn"): "drive and restraint",
    ("Mars", "Uranus"): "energy and the urge for freedom",
    ("Mars", "Neptune"): "action and ideals",
    ("Mars", "Pluto"): "drive and power",
    ("Mars", "N_Node"): "energy and the road of growth",
    ("Mars", "S_Node"): "energy and old habits of action",
    ("Mars", "P_of_F"): "effort and good fortune",
    ("Mars", "Asc"): "drive and the way you come across",
    ("Mars", "M_Heaven"): "ambition and career",
    ("Jupiter", "Saturn"): "expansion and consolidation",
    ("Jupiter", "Uranus"): "faith and innovation",
    ("Jupiter", "Neptune"): "belief and vision",
    ("Jupiter", "Pluto"): "growth and power",
    ("Jupiter", "N_Node"): "faith and your future direction",
    ("Jupiter", "S_Node"): "faith and inherited beliefs",
    ("Jupiter", "P_of_F"): "abundance and good fortune",
    ("Jupiter", "Asc"): "optimism and personal manner",
    ("Jupiter", "M_Heaven"): "opportunity and career",
    ("Saturn", "Uranus"): "tradition and change",
    ("Saturn", "Neptune"): "reality and dreams",
    ("Saturn", "Pluto"): "endurance and transformation",
    ("Saturn", "N_Node"): "duty and the task of growing",
    ("Saturn", "S_Node"): "duty and old burdens",
    ("Saturn", "P_of_F"): "effort and reward",
    ("Saturn", "Asc"): "reserve and the way you present yourself",
    ("Saturn", "M_Heaven"): "ambition and responsibility",
    ("Uranus", "Neptune"): "awakening and vision",
    ("Uranus", "Pluto"): "upheaval and renewal",
    ("Uranus", "N_Node"): "independence and the way ahead",
    ("Uranus", "S_Node"): "independence and old attachments",
    ("Uranus", "P_of_F"): "the unexpected and good fortune",
    ("Uranus", "Asc"): "originality and personal style",
    ("Uranus", "M_Heaven"): "independence and career",
    ("Neptune", "Pluto"): "the ideal and the power of renewal",
    ("Neptune", "N_Node"): "ideals and your future direction",
    ("Neptune", "S_Node"): "ideals and old longings",
    ("Neptune", "P_of_F"): "inspiration and good fortune",
    ("Neptune", "Asc"): "sensitivity and outward manner",
    ("Neptune", "M_Heaven"): "ideals and vocation",
    ("Pluto", "N_Node"): "transformation and the direction of growth",
    ("Pluto", "S_Node"): "transformation and the legacy of the past",
    ("Pluto", "P_of_F"): "power and good fortune",
    ("Pluto", "Asc"): "intensity and personal presence",
    ("Pluto", "M_Heaven"): "power and public standing",
    ("N_Node", "S_Node"): "future and past",
    ("N_Node", "P_of_F"): "the path of growth and good fortune",
    ("N_Node", "Asc"): "your direction in life and the way you meet the world",
    ("N_Node", "M_Heaven"): "your life's direction and your vocation",
    ("S_Node", "P_of_F"): "inherited gifts and good fortune",
    ("S_Node", "Asc"): "old habits and the way you meet the world",
    ("S_Node", "M_Heaven"): "old habits and public aims",
    ("P_of_F", "Asc"): "good fortune and personal presence",
    ("P_of_F", "M_Heaven"): "good fortune and career",
    ("Asc", "M_Heaven"): "personality and vocation",
}

# ---------------------------------------------------------------------------
# Lines written for particular pairs, one per family: the conjunction
# ("blend"), the sextile and trine ("flow"), the square and opposition
# ("tension").  They take the place of the general line about gifts and
# shadows.
PAIR_LINES = {
    ("Sun", "Moon"): dict(
        blend="Born near a New Moon, you know what you want and what you need "
              "as one thing, which gives single-mindedness but can make it hard "
              "to see yourself from outside.",
        flow="What you aim for and what you need rarely quarrel, so you tend to "
             "be at ease with yourself and easy to live with.",
        tension="What you consciously want and what you emotionally need "
                "tug against each other, and the pull is often felt between "
                "work and home, or between the example of each parent."),
    ("Sun", "Mercury"): dict(
        blend="Your thoughts are closely identified with who you are, so you "
              "speak from conviction; the risk is taking a difference of "
              "opinion as a personal slight."),
    ("Sun", "Venus"): dict(
        blend="Affection and charm are part of your very nature, and you are "
              "drawn to beauty, art and pleasant company."),
    ("Sun", "Mars"): dict(
        blend="Your will comes with plenty of fuel: you are energetic, "
              "competitive and quick to take the lead.",
        flow="Energy is there when you need it, and you act on your decisions "
             "with confidence and good timing.",
        tension="Energy runs high but can turn into impatience or a readiness "
                "to fight; sport, hard work or a worthy cause gives it a proper "
                "outlet."),
    ("Sun", "Jupiter"): dict(
        blend="You think big and expect the best, and that generosity of "
              "spirit attracts luck and supporters.",
        flow="Confidence and good will come naturally, and others tend to "
             "offer you opportunities and trust.",
        tension="Enthusiasm outruns judgement at times: you may promise more "
                "than you can give, or overextend your time, money or "
                "strength."),
    ("Sun", "Saturn"): dict(
        blend="You carry responsibility early and take yourself seriously; "
              "confidence grows slowly but becomes very solid with the years.",
        flow="Ambition and patience work together, giving the steady "
             "discipline that builds a career step by step.",
        tension="Self-doubt, a demanding father or early duties may have "
                "taught you to hold back, and recognition tends to come late, "
                "though it is the more deserved for it."),
    ("Sun", "Uranus"): dict(
        blend="You insist on being yourself, whatever others expect, and your "
              "path is marked by sudden turns and original ideas.",
        flow="Your individuality is an asset: you adapt quickly to change and "
             "often see new solutions before others do.",
        tension="A strong need for independence clashes with commitments, "
                "and sudden breaks or changes of course can interrupt your "
                "plans."),
    ("Sun", "Neptune"): dict(
        blend="Your identity is porous and imaginative, open to art, music "
              "and spiritual longing, and you may need time to know where you "
              "end and others begin.",
        flow="Imagination and compassion flow into what you do, favouring "
             "creative or caring work.",
        tension="Your aims can blur into daydreams, or you may idealise "
                "others and be disappointed; clear goals and honest "
                "self-assessment keep the vision workable."),
    ("Sun", "Pluto"): dict(
        blend="You are intense and determined, and life tends to bring you "
              "turning points that strip away what is not essential.",
        flow="Willpower and insight into people give you quiet strength and "
             "a talent for recovering from setbacks.",
        tension="Power struggles with authority figures, or within yourself, "
                "are likely until you learn to use your considerable strength "
                "without needing to control."),
    ("Moon", "Mercury"): dict(
        blend="You think with your feelings and remember through them, which "
              "makes you a lively talker who reads moods well.",
        tension="Head and heart disagree, so you may rationalise feelings or "
                "let moods cloud your reasoning."),
    ("Moon", "Venus"): dict(
        blend="Warmth, tenderness and a love of comfort are close to the "
              "surface, and you create a pleasant home around you.",
        flow="You give and receive affection easily, and others feel at home "
             "in your company.",
        tension="The need for comfort and the wish to be liked can pull "
                "apart, and you may spend or indulge to soothe your feelings."),
    ("Moon", "Mars"): dict(
        blend="Feelings flare up quickly and are expressed at once; you "
              "protect what you care about with spirit.",
        flow="You act readily on your feelings, with courage and an honest, "
             "direct warmth.",
        tension="Irritability and quick emotional reactions can cause friction "
                "at home; naming what you feel before you act spares you "
                "much of it."),
    ("Moon", "Jupiter"): dict(
        blend="Generous feelings and an optimistic mood make you hospitable "
              "and protective.",
        flow="Emotional resilience and a kindly outlook tend to attract help "
             "when you need it.",
        tension="Emotional excess, overeating or overgiving are the pitfalls; "
                "your generosity needs some sense of proportion."),
    ("Moon", "Saturn"): dict(
        blend="You feel things deeply but show them sparingly, and may have "
              "learned early to be self-reliant.",
        flow="Your feelings are steady and dependable, and you handle "
             "responsibility for others with quiet care.",
        tension="Loneliness, coolness or a sense of duty in place of warmth "
                "may mark early family life; with time you can give yourself "
                "the care you missed."),
    ("Moon", "Uranus"): dict(
        blend="Your moods change suddenly and you need plenty of emotional "
              "space, even within close ties.",
        tension="Restlessness upsets your security: you long for closeness "
                "and for freedom at once, and may break off ties abruptly."),
    ("Moon", "Neptune"): dict(
        blend="You are highly receptive, almost psychic, and absorb the moods "
              "around you; protecting your sensitivity is essential.",
        flow="Compassion and imagination come naturally, and you respond to "
             "music, poetry and those in need.",
        tension="Boundaries blur: you may take on others' moods, drift into "
                "escape, or be let down by people you idealised."),
    ("Moon", "Pluto"): dict(
        blend="Feelings run deep and intense, and emotional bonds are for "
              "you all or nothing.",
        flow="You have the emotional courage to face hard truths and can "
             "help others through crises.",
        tension="Emotional power struggles, jealousy or a fear of losing "
                "those you love may need to be faced and transformed."),
    ("Mercury", "Saturn"): dict(
        blend="Your mind is serious, methodical and thorough, with a talent "
              "for concentration.",
        flow="Clear, practical thinking and good organisation make you a "
             "reliable planner.",
        tension="Worry, a fear of saying the wrong thing or a rigid way of "
                "thinking can hold you back; patience with yourself turns it "
                "into depth."),
    ("Mercury", "Uranus"): dict(
        blend="Ideas strike like lightning and your thinking is original, "
              "fast and unconventional.",
        flow="Quick intuition and inventiveness help you learn new methods "
             "and technologies with ease.",
        tension="Nervous tension and a contrary streak can make you argue for "
                "the sake of it or jump from one idea to the next."),
    ("Mercury", "Neptune"): dict(
        blend="Your mind thinks in images and intuitions, a gift for poetry "
              "and music that is less at home with facts and figures.",
        tension="Vagueness, forgetfulness or misunderstandings are the risk; "
                "check facts and put agreements in writing."),
    ("Venus", "Mars"): dict(
        blend="The result is a warm, passionate and magnetic nature with a "
              "strong creative drive.",
        flow="You balance giving and taking in love with ease, and your "
             "passion is warm rather than demanding.",
        tension="Attraction and desire are strongly felt but hard to "
                "reconcile, and relationships can swing between affection "
                "and conflict."),
    ("Venus", "Jupiter"): dict(
        blend="Generosity and a love of good things bring popularity and, "
              "often, material ease.",
        flow="Social grace and good will open doors, and you enjoy life's "
             "pleasures with a light touch.",
        tension="Extravagance and indulgence are the pitfalls, in love as "
                "with money."),
    ("Venus", "Saturn"): dict(
        blend="You take love seriously and prefer lasting commitment to "
              "passing affairs.",
        flow="Loyalty and constancy mark your affections, and you value "
             "what is built to last.",
        tension="Shyness, fear of rejection or a sense of being unloved can "
                "delay happiness in love, but what you build in the end is "
                "solid."),
    ("Venus", "Uranus"): dict(
        blend="You are drawn to the unusual in love and art and need "
              "freedom within any relationship.",
        tension="Sudden attractions and sudden endings are likely until you "
                "find ties that leave both partners free."),
    ("Venus", "Neptune"): dict(
        blend="Love is romantic and idealistic, and artistic or musical "
              "talent is often marked.",
        flow="Refined taste and a gentle, compassionate way of loving give "
             "you a gift for the arts.",
        tension="You may fall for an image rather than the person, and "
                "disappointment teaches you to love with open eyes."),
    ("Venus", "Pluto"): dict(
        blend="Love is intense and transforming, with a magnetic pull that "
              "others feel.",
        flow="Your relationships deepen with time and you are capable of "
             "loyal, passionate love.",
        tension="Jealousy, possessiveness or power games in love ask to be "
                "faced honestly."),
    ("Mars", "Jupiter"): dict(
        blend="Enthusiasm and energy combine into bold enterprise and a "
              "liking for adventure and sport.",
        tension="Overconfidence and rash action are the pitfalls, so think "
                "before you leap."),
    ("Mars", "Saturn"): dict(
        blend="Energy is controlled and directed, giving endurance for hard, "
              "long tasks.",
        flow="Disciplined effort and good timing let you carry large "
             "projects through to the end.",
        tension="Frustration builds when action meets obstacles; learn to "
                "pace your strength rather than force or suppress it."),
    ("Mars", "Uranus"): dict(
        blend="You act suddenly and boldly, with a taste for risk and a "
              "strong streak of independence.",
        tension="Impulsiveness and accidents through haste are the risk; "
                "channel the electric energy with care."),
    ("Mars", "Pluto"): dict(
        blend="Immense drive and stamina: you do nothing by halves.",
        flow="Determination and courage in a crisis make you effective under "
             "pressure.",
        tension="Ruthlessness or confrontations with powerful people are the "
                "danger; the energy is best given to a task worthy of it."),
    ("Jupiter", "Saturn"): dict(
        blend="Belief and realism work as one, giving a talent for building "
              "structures that grow.",
        tension="You swing between optimism and caution, and timing "
                "decisions is the lesson."),
    ("Saturn", "Uranus"): dict(
        tension="The old and the new contend within you, and change comes "
                "through crises that break outworn forms."),
    ("Saturn", "Neptune"): dict(
        tension="Dreams meet hard facts, and you learn to give form to ideals "
                "without losing them."),
    ("Uranus", "Neptune"): dict(
        flow="Shared by all born over several years, it favours ideals of "
             "reform and openness to new spiritual and artistic forms, and it "
             "speaks to you personally where it meets your own planets.",
        tension="This generational aspect reflects times when dreams of a "
                "better world clash with sudden change; for you it matters "
                "most where it falls on a personal planet or an angle.",
        blend="This is a generational aspect, shared by everyone born over "
              "several years; it becomes personal when it touches your own "
              "planets or angles."),
    ("Uranus", "Pluto"): dict(
        flow="A generational aspect, it gives those born under it a readiness "
             "to accept deep change; it grows personal only through contacts "
             "to your own planets or angles.",
        tension="Shared by everyone born over several years, it reflects a "
                "time of upheaval and radical change in society, and its "
                "personal meaning depends on what it touches in your chart.",
        blend="This conjunction marks a whole generation born in the middle "
              "1960s, with its urge to overturn and renew; it speaks for you "
              "personally where it touches your own planets or angles."),
    ("Neptune", "Pluto"): dict(
        blend="This conjunction returns only about every five hundred years "
              "and marks an era rather than a person; it becomes yours "
              "where it falls on a personal planet or an angle.",
        tension="So slow an aspect belongs to an age rather than to a single "
                "life, and its meaning for you lies in the points of your own "
                "chart that it reaches.",
        flow="Shared by a whole generation, this contact works in the "
             "background, and speaks personally only when it touches your own "
             "planets or angles."),
    ("N_Node", "Asc"): dict(
        blend="Growth comes through developing your own personality and "
              "initiative, and a partner-centred life is the familiar "
              "ground you are asked to move beyond."),
    ("Sun", "Asc"): dict(
        blend="You are seen as you are: your presence is strong and your "
              "character shows plainly in your bearing."),
    ("Moon", "Asc"): dict(
        blend="Your feelings show on your face, and others sense your moods "
              "at once."),
    ("Saturn", "M_Heaven"): dict(
        blend="Career matters a great deal, and standing is won slowly "
              "through hard work and responsibility."),
    ("Asc", "M_Heaven"): dict(
        blend="So close a meeting of the two angles is rare and belongs to "
              "births far from the equator; your personality and your "
              "public role are hard to separate.",
        tension="Personal style and public role seem to ask different things "
                "of you, and you learn to let each have its time."),
}

# More lines for pairs, added to PAIR_LINES below.
MORE_PAIR_LINES = {
    ("Moon", "Mercury"): dict(
        flow="You put feelings into words with ease, and your memory for "
             "people and places is good."),
    ("Moon", "Uranus"): dict(
        flow="You adapt quickly to new circumstances and bring a fresh, "
             "unsentimental warmth to those close to you."),
    ("Mercury", "Venus"): dict(
        blend="You speak and write gracefully, with a gift for diplomacy and "
              "a feeling for the music of words.",
        flow="Tact and a pleasant way with words win you friends, and "
             "artistic or literary work comes easily."),
    ("Mercury", "Mars"): dict(
        blend="Your mind is sharp and quick, and you enjoy debate; words can "
              "be weapons, so choose them with care.",
        flow="You think on your feet and express your views with energy and "
             "conviction.",
        tension="Arguments flare easily and words can come out sharper than "
                "intended; a moment's pause before replying saves a great "
                "deal."),
    ("Mercury", "Jupiter"): dict(
        blend="A broad, curious mind takes in whole subjects at once, and "
              "teaching, writing or travel suit you well.",
        flow="Learning comes easily and you have a talent for explaining "
             "things in a way that inspires.",
        tension="You may overlook details in the sweep of an idea or promise "
                "more than you can deliver; checking the small print pays."),
    ("Mercury", "Pluto"): dict(
        blend="You think in depth and cannot leave a question until you have "
              "reached its core, a gift for research and psychology.",
        flow="Penetrating insight and persuasive speech let you see through "
             "pretence and change minds.",
        tension="Obsessive thoughts or a wish to win every argument can take "
                "hold; the same intensity makes a formidable investigator."),
    ("Mercury", "Neptune"): dict(
        flow="Imagination enriches your thinking, and you have a feel for "
             "symbols, stories and what is left unsaid."),
    ("Venus", "Uranus"): dict(
        flow="You bring freshness to love and friendship, and your taste "
             "runs ahead of fashion."),
    ("Mars", "Jupiter"): dict(
        flow="You act with optimism and generosity, and your energy tends "
             "to be rewarded."),
    ("Mars", "Uranus"): dict(
        flow="You act decisively when things change suddenly, and you have "
             "a talent for mechanical or technical work."),
    ("Mars", "Neptune"): dict(
        blend="You act on inspiration and ideals, and may work for a cause "
              "or through the arts; your energy rises and falls with your "
              "faith in what you do.",
        flow="You can put energy into ideals, service or art, and work best "
             "for a cause you believe in.",
        tension="Energy can drain away in doubt or be spent on the wrong "
                "causes; clear motives and honest dealing protect you."),
    ("Jupiter", "Saturn"): dict(
        flow="You combine vision with common sense, and your plans tend to "
             "grow steadily and hold."),
    ("Jupiter", "Uranus"): dict(
        blend="Sudden strokes of luck and a taste for the new mark your "
              "life; you believe in progress and freedom of thought.",
        flow="Unexpected opportunities and inventive ideas come your way, "
             "often through groups or friends.",
        tension="A craving for freedom and novelty can lead to restless "
                "leaps and unfinished ventures."),
    ("Jupiter", "Neptune"): dict(
        blend="You are idealistic, generous and drawn to spiritual or "
              "artistic horizons, though not always practical about them.",
        flow="Compassion and a sense of the sacred come naturally, and you "
             "may find fulfilment in helping others.",
        tension="Boundless idealism can lead to over-trust or wishful "
                "thinking, especially about money and beliefs."),
    ("Jupiter", "Pluto"): dict(
        blend="You have a strong drive to achieve on a large scale and the "
              "conviction to influence others.",
        flow="You can organise resources and people toward large goals, and "
             "you recover well from setbacks.",
        tension="Ambition can turn into a struggle for influence, and you "
                "learn to use power generously."),
    ("Saturn", "Uranus"): dict(
        blend="You bring the old and the new together, reforming structures "
              "from within rather than tearing them down.",
        flow="You can put new ideas into practice, giving original thinking "
             "a sound and lasting form."),
    ("Saturn", "Neptune"): dict(
        blend="You feel a duty to give form to ideals, and you test dreams "
              "against reality before trusting them.",
        flow="Practical idealism lets you give shape to artistic or "
             "spiritual aims without losing sight of the facts."),
    ("Saturn", "Pluto"): dict(
        blend="You possess great endurance and can rebuild from the ground "
              "up after a collapse.",
        flow="Patient strength and a sense of purpose let you bring about "
             "deep and lasting changes.",
        tension="Heavy pressures and hard choices test your endurance, and "
                "you learn to let go of what cannot be held."),
    ("Sun", "Asc"): dict(
        flow="You come across as confident and natural, and people accept "
             "you easily for who you are.",
        tension="The person you are inside and the impression you give may "
                "differ, so others can misjudge you at first."),
    ("Moon", "Asc"): dict(
        flow="You are approachable and sympathetic, and people readily "
             "trust you with their feelings.",
        tension="Moods colour the way you come across, and you may feel "
                "exposed before strangers."),
    ("Mercury", "Asc"): dict(
        blend="You come across as quick, talkative and curious, and your "
              "face often shows what you are thinking.",
        flow="You make a lively first impression and express yourself "
             "easily in person.",
        tension="Nervousness or too many words can get in the way of the "
                "impression you want to give."),
    ("Venus", "Asc"): dict(
        blend="Charm and good looks, or the art of seeming so, are part of "
              "your manner, and you please almost without trying.",
        flow="Grace and friendliness make people warm to you quickly.",
        tension="A wish to please others can make you hide what you really "
                "think, or you may be judged by appearances."),
    ("Mars", "Asc"): dict(
        blend="You come across as direct, energetic and forceful, and you "
              "act before others have decided.",
        flow="You meet new situations with courage and a healthy energy.",
        tension="You can appear more aggressive than you mean to, and "
                "impatience shows in your manner."),
    ("Jupiter", "Asc"): dict(
        blend="You make a warm, generous and confident impression, and "
              "people expect good things of you.",
        flow="Your good humour and openness attract friends and "
             "opportunities.",
        tension="You may come on too strong or promise too much at first "
                "meeting."),
    ("Saturn", "Asc"): dict(
        blend="You appear serious, reserved or older than your years, and "
              "you trust slowly; warmth shows with time.",
        flow="You make a dependable, composed impression that inspires "
             "confidence.",
        tension="Shyness or a defensive reserve may keep people at a "
                "distance until they know you."),
    ("Uranus", "Asc"): dict(
        blend="You come across as original, unpredictable and independent, "
              "and you refuse to fit a mould.",
        flow="People notice your individuality and find it refreshing "
             "rather than strange.",
        tension="Abrupt moves or an unconventional manner can unsettle "
                "those around you."),
    ("Neptune", "Asc"): dict(
        blend="Others project their hopes onto you, and your manner is "
              "gentle, elusive or quietly glamorous.",
        flow="A gentle, sympathetic manner and a touch of mystery draw "
             "people to you.",
        tension="People may see what they want to see in you, and you can "
                "lose your outline in company."),
    ("Pluto", "Asc"): dict(
        blend="Your presence is intense and penetrating, and others sense "
              "a strength you do not display.",
        flow="You have a quiet magnetism and the ability to remake yourself "
             "when life demands it.",
        tension="You may hide behind a guarded manner or feel others are "
                "trying to control you."),
    ("Sun", "M_Heaven"): dict(
        blend="You are meant to be seen, and a career in the public eye or "
              "in a position of leadership suits you.",
        flow="Your character and your vocation agree, and recognition comes "
             "through being yourself.",
        tension="Your own aims and the role the world expects of you pull "
                "apart, until you find work that expresses who you are."),
    ("Moon", "M_Heaven"): dict(
        blend="Your public life is shaped by your feelings and by the "
              "public's moods; work with people, care or the home suits you.",
        flow="Home and career support each other, and the public warms to "
             "you.",
        tension="Home and career compete for your time, and balancing the "
                "two is a lifelong task."),
    ("Venus", "M_Heaven"): dict(
        blend="Charm, art or diplomacy mark your career, and you are well "
              "liked in public.",
        flow="Pleasant manners and a sense of beauty help you in your "
             "profession.",
        tension="Pleasure and duty, or love and career, may pull against "
                "each other."),
    ("Mars", "M_Heaven"): dict(
        blend="You pursue your career with energy and a fighting spirit, "
              "and may seek work that is physical or pioneering.",
        flow="Initiative and hard work move your career forward.",
        tension="Conflicts with superiors or rivals mark your working life "
                "until you learn to pick your battles."),
    ("Jupiter", "M_Heaven"): dict(
        blend="Success and a good reputation come readily, often through "
              "teaching, law, travel or publishing.",
        flow="Opportunities for advancement arrive at the right moments.",
        tension="You may aim higher than your means allow or change course "
                "too often."),
}

for _pair, _lines in MORE_PAIR_LINES.items():
    PAIR_LINES.setdefault(_pair, {}).update(_lines)

# ---------------------------------------------------------------------------
# Entries written in full: combinations the sky cannot give, or gives only
# with orbs set far wider than usual, and the nodal axis.
SPECIAL = {
    ("Sun", "harmonizing with", "Mercury"):
        "Seen from the Earth, Mercury never moves more than about 28 degrees "
        "from the Sun, so it can make neither a sextile nor a trine to it. "
        "If this line appears, the orbs have been set far wider than a natal "
        "chart needs. What the pair always describes is a mind that serves "
        "the sense of self, close at hand rather than at a distance.",
    ("Sun", "discordant to", "Mercury"):
        "Mercury stays within about 28 degrees of the Sun, so a square or an "
        "opposition between them cannot form. Should the report show one, "
        "check the aspect orbs: they have been widened beyond any natal use. "
        "Read the pair instead through its conjunction or through Mercury's "
        "sign and house.",
    ("Sun", "sextile", "Mercury"):
        "A sextile needs 60 degrees, and Mercury never strays more than about "
        "28 degrees from the Sun, so this aspect cannot occur in a natal "
        "chart. Its appearance means the sextile orb has been set too wide. "
        "The bond between your thinking and your identity is read through "
        "their conjunction, or through how far Mercury runs ahead of the Sun "
        "or behind it.",
    ("Sun", "trine", "Mercury"):
        "No chart can show Mercury 120 degrees from the Sun: the planet never "
        "gets more than about 28 degrees away. A trine listed here comes only "
        "from an orb far too wide and should not be interpreted. Your "
        "thinking style is better judged by Mercury's sign and by whether it "
        "rises before or after the Sun.",
    ("Sun", "square", "Mercury"):
        "Mercury can never reach 90 degrees from the Sun, since its greatest "
        "distance is about 28 degrees. A square between them is therefore "
        "impossible, and one that is listed points to a square orb set beyond "
        "reason. Look to the other aspects of Mercury for the tensions of "
        "your mind.",
    ("Sun", "opposite", "Mercury"):
        "Mercury, the planet nearest the Sun, always travels close beside it "
        "and can never stand opposite. An opposition listed here can only "
        "come from an orb set impossibly wide. The Sun and Mercury are "
        "companions in every chart, and their meeting is read through the "
        "conjunction.",
    ("Sun", "harmonizing with", "Venus"):
        "Venus never moves more than about 47 degrees from the Sun, so the "
        "only harmonious aspect they can make is a wide sextile, and only "
        "when the orb is generous. When it does appear, warmth and charm "
        "come easily into your self-expression, and you find pleasure in "
        "creative and social life without having to seek it.",
    ("Sun", "sextile", "Venus"):
        "Because Venus stays within about 47 degrees of the Sun, this sextile "
        "is always wide and appears only with a generous orb. Where it is "
        "counted, it offers openings for affection, art and friendship that "
        "reward a little effort, and it softens the will with good taste and "
        "tact.",
    ("Sun", "trine", "Venus"):
        "Venus can never be 120 degrees from the Sun, since its greatest "
        "distance is about 47 degrees, so this trine cannot occur. An entry "
        "listed here comes from an orb set far too wide. The ease between "
        "your self-expression and your affections is read through their "
        "conjunction or through Venus's sign.",
    ("Sun", "discordant to", "Venus"):
        "Venus never gets more than about 47 degrees from the Sun, so no "
        "square or opposition can join them. If the report shows one, the "
        "orbs have been widened beyond natal use. Any friction between your "
        "will and your affections is better sought in the other aspects of "
        "Venus.",
    ("Sun", "square", "Venus"):
        "A square needs 90 degrees, and Venus never strays more than about 47 "
        "degrees from the Sun, so this aspect is impossible. A listed square "
        "means the orb is set far too wide. Let Venus's sign, house and "
        "other aspects speak for the tensions of love and value.",
    ("Sun", "opposite", "Venus"):
        "Venus accompanies the Sun closely through the year and can never "
        "stand opposite it. This line can only come from an orb set beyond "
        "reason and should be set aside. The relation of your will to your "
        "affections is shown by their conjunction or by Venus's placement.",
    ("Mercury", "trine", "Venus"):
        "Mercury and Venus both stay close to the Sun and are never more than "
        "about 76 degrees apart, so a trine between them cannot form. A trine "
        "shown here comes from an orb set much too wide. Their harmony, where "
        "it exists, is shown by the sextile or the conjunction.",
    ("Mercury", "opposite", "Venus"):
        "Since both planets keep close to the Sun, Mercury and Venus can "
        "never stand opposite each other; they are at most about 76 degrees "
        "apart. This line points to an opposition orb set far beyond natal "
        "use, and it is best left uninterpreted.",
    ("Mercury", "discordant to", "Venus"):
        "Mercury and Venus are never more than about 76 degrees apart, so an "
        "opposition is impossible and a square appears only with a very wide "
        "orb. Where such a square is counted, what you think and what you "
        "like may not agree, and tact can give way to sharp words; a little "
        "reflection before you speak restores the balance.",
    ("Mercury", "square", "Venus"):
        "Mercury and Venus never get more than about 76 degrees apart, so "
        "this square is always wide and only appears with a generous orb. If "
        "it is counted, the head may judge what the heart enjoys, and "
        "friendly words can come out more critical than intended.",
    ("Asc", "opposite", "M_Heaven"):
        "The Ascendant and the Midheaven come this close to an opposition "
        "only in births far from the equator, where the angles of the chart "
        "are strongly distorted. The way you meet the world and the aims you "
        "pursue in public then seem to point in opposite directions, and "
        "people may know you quite differently in private and in public. "
        "Balance comes when your personal manner is allowed to serve your "
        "vocation instead of competing with it.",
    ("N_Node", "blending with", "S_Node"):
        "The two nodes always lie exactly opposite each other, so they can "
        "never meet in a conjunction; this line comes only from an error in "
        "the chart data or the orbs. The nodal axis itself is read through "
        "its opposition.",
    ("N_Node", "harmonizing with", "S_Node"):
        "The nodes of the Moon are the two ends of a single axis and are "
        "always 180 degrees apart, so neither a sextile nor a trine can link "
        "them. If this appears, the orbs or the chart data need checking.",
    ("N_Node", "sextile", "S_Node"):
        "The North and South Nodes are fixed opposite each other, so a "
        "sextile between them is impossible. A sextile listed here means "
        "something is wrong with the orbs, not that the axis has a new "
        "meaning.",
    ("N_Node", "trine", "S_Node"):
        "A trine would need the nodes 120 degrees apart, but they are always "
        "exactly opposite. This entry can only follow from an orb set "
        "absurdly wide, and the axis should be read through its opposition "
        "instead.",
    ("N_Node", "square", "S_Node"):
        "The two nodes are always exactly opposite, never square. A square "
        "shown here comes from the orbs, not from the sky; the meaning of the "
        "nodes lies in the pull between their two ends.",
    ("N_Node", "discordant to", "S_Node"):
        "The nodes always stand exactly opposite, so this contact is in every "
        "chart: the South Node shows the skills and habits you bring with "
        "you, the North Node the unfamiliar direction that makes you grow. "
        "Falling back on the past is easy, but fulfilment comes from moving "
        "toward the North Node while using what the South Node gives.",
    ("N_Node", "opposite", "S_Node"):
        "Every chart has this opposition, because the nodes are the two ends "
        "of one axis. The South Node is your comfort zone, full of ready "
        "talents; the North Node is the harder road that brings growth and a "
        "sense of purpose. Balance comes when old skills are put to work for "
        "new aims.",
}


# ---------------------------------------------------------------------------
# Two more phrases per point for the sentences below: an outlet in practice
# ("use", after "in" or "through" or as a subject) and a short field of life
# ("field", where the point shows first).
USE = {
    "Sun": "creative work that carries your own name",
    "Moon": "a settled home and regular daily rhythms",
    "Mercury": "study, writing and good conversation",
    "Venus": "art, friendship and shared pleasures",
    "Mars": "sport, hard physical work or a clear goal",
    "Jupiter": "teaching, travel or a cause worth believing in",
    "Saturn": "a long-term plan kept up step by step",
    "Uranus": "new ideas, technology or a cause that needs reform",
    "Neptune": "music, art, quiet reflection or service to others",
    "Pluto": "research, healing or any work that goes to the root",
    "N_Node": "the new and unfamiliar",
    "S_Node": "skills you already have",
    "P_of_F": "the things that make you glad to be alive",
    "Asc": "the way you open each new chapter of life",
    "M_Heaven": "a vocation you can be proud of",
}
FIELD = {
    "Sun": "your sense of purpose",
    "Moon": "your home life",
    "Mercury": "the way you think and speak",
    "Venus": "your love life",
    "Mars": "the way you act",
    "Jupiter": "your outlook on life",
    "Saturn": "your working life",
    "Uranus": "your need for independence",
    "Neptune": "your inner life",
    "Pluto": "the hidden side of your life",
    "N_Node": "your growth",
    "S_Node": "your habits",
    "P_of_F": "your well-being",
    "Asc": "the impression you make",
    "M_Heaven": "your career",
}

# ---------------------------------------------------------------------------
# Sentences per aspect word.  Fields: {A} {B} names, {Ac} {Bc} the same
# capitalised, {t} the pair theme, {pA} {pB} principles, {gA} {gB} gifts,
# {sA} {sB} shadows, {zA} {zB} spheres, {wA} {wB} drives, {uA} {uB} outlets,
# {fA} {fB} fields.  Every sentence names or describes both points, so no
# sentence is repeated between entries; an entry takes the variant of each
# sentence that its neighbours (same aspect word, same first or second
# point) use least.

OPEN = {
    "blending with": [
        "{Ac} and {B} stand together, so {t} are fused into one force.",
        "With {A} joined to {B}, {t} act as one and are hard to tell apart.",
        "In this conjunction {A} merges with {B}, and {t} become a single, "
        "concentrated theme of your chart.",
        "Here {A} and {B} occupy the same part of the sky, and {t} are "
        "bound into one.",
        "{Ac} sits close beside {B} in your chart, so that {t} are never "
        "felt apart.",
        "A conjunction of {A} and {B} welds {t} together.",
        "Where {A} meets {B}, {t} speak with one voice.",
        "{Ac} is conjunct {B}, so that {t} come as a pair in everything you "
        "do.",
    ],
    "harmonizing with": [
        "{Ac} harmonizes with {B}, so {t} support each other rather than "
        "compete.",
        "Between {A} and {B} there is an easy flow, and {t} cooperate "
        "without strain.",
        "{Ac} and {B} are on good terms in your chart, making allies of {t}.",
        "{Ac} and {B} are linked by a harmonious aspect, which lets {t} "
        "work hand in hand.",
        "A friendly angle joins {A} to {B}, and {t} lend each other a hand.",
        "With {A} in harmony with {B}, {t} are inclined to agree.",
        "The harmony between {A} and {B} lets {t} pull in the same "
        "direction.",
        "{Ac} and {B} are well disposed toward each other, and {t} get "
        "along well.",
    ],
    "discordant to": [
        "{Ac} is discordant to {B}, and {t} pull in different directions.",
        "There is tension between {A} and {B}, and {t} do not easily agree.",
        "{Ac} and {B} meet in a hard aspect, setting {t} at odds.",
        "A hard aspect links {A} and {B}, and {t} compete for the upper "
        "hand.",
        "{Ac} stands at a difficult angle to {B}, so {t} rub against each "
        "other.",
        "Between {A} and {B} runs a line of tension, and {t} rarely want "
        "the same thing at once.",
        "With {A} at odds with {B}, {t} ask to be reconciled.",
        "Your chart sets {A} and {B} at an awkward angle, which keeps {t} "
        "in a state of friction.",
    ],
    "sextile": [
        "The sextile of {A} to {B} opens a door between {t}, but you have "
        "to walk through it yourself.",
        "A sextile from {A} to {B} promises cooperation between {t} "
        "that pays off once you take the first step.",
        "This sextile of {A} and {B} links {t} through chances rather than "
        "certainties.",
        "{Ac} and {B} are sextile, so {t} can become good partners if you "
        "cultivate the link.",
        "Sixty degrees apart, {A} and {B} form a sextile, and {t} stand "
        "ready to cooperate.",
        "A sextile joins {A} to {B}, offering {t} a working partnership.",
        "With {A} sextile {B}, {t} are on speaking terms and can do a great "
        "deal together.",
        "{Ac} makes a sextile to {B}, a light but useful bond between {t}.",
    ],
    "trine": [
        "The trine of {A} to {B} is an inborn talent: {t} flow together as "
        "if by nature.",
        "When {A} stands in trine to {B}, {t} agree without effort.",
        "With this trine between {A} and {B}, {t} are in natural accord "
        "from the start.",
        "A trine joins {A} and {B}, so {t} combine into one easy, natural "
        "talent.",
        "A third of the circle apart, {A} and {B} form a trine, and {t} "
        "flow easily into each other.",
        "{Ac} trines {B}, one of the easiest contacts a chart can hold, and "
        "{t} support each other freely.",
        "{Ac} and {B} form a trine, usually from signs of the same element, "
        "so {t} speak the same language.",
        "Your chart links {A} and {B} by trine, and {t} fit together as "
        "naturally as breathing.",
    ],
    "square": [
        "The square of {A} to {B} sets {t} at cross purposes.",
        "A square between {A} and {B} puts {t} under a friction that will "
        "not leave you alone.",
        "With this square of {A} and {B}, {t} rub against each other and "
        "demand attention.",
        "{Ac} and {B} stand at a right angle, and {t} press hard against "
        "each other.",
        "{Ac} squares {B}, and {t} keep asking you to choose.",
        "Ninety degrees apart, {A} and {B} form a square that sets {t} in "
        "lively conflict.",
        "Your chart holds a square from {A} to {B}, a spur that keeps {t} "
        "in motion.",
        "In square to {B}, {A} finds {t} at odds, and the friction is felt "
        "from within.",
    ],
    "opposite": [
        "{Ac} stands opposite {B}, stretching {t} between the two ends of a "
        "see-saw.",
        "The opposition of {A} and {B} places {t} face to face.",
        "With {A} opposite {B}, {t} form a polarity that you must hold in "
        "balance.",
        "{Ac} and {B} face each other across the chart, holding {t} in a "
        "tug of war.",
        "Half the zodiac lies between {A} and {B}, and {t} confront each "
        "other from opposite sides.",
        "{Ac} opposes {B}, so {t} act as the two poles of one axis.",
        "In opposition, {A} and {B} turn {t} into a question of balance.",
        "An opposition from {A} to {B} sets {t} on either side of the "
        "scales.",
    ],
}

MIDDLE = {
    "blending with": [
        "Whatever stirs {pA} also stirs {pB}, and each makes the other "
        "stronger.",
        "Contact with {pB} heightens {pA}, for good and for ill.",
        "The urge {wA} and the urge {wB} become one and the same desire.",
        "{Ac} takes on the colour of {B}, and the wish {wA} becomes bound up "
        "with the wish {wB}.",
        "Because neither works alone, you seldom feel {pA} untouched by "
        "{pB}, and "
        "others see the two as one trait of yours.",
        "You cannot call on {pA} without calling on {pB} as well.",
    ],
    "harmonizing with": [
        "As a trine the support of {pB} comes by itself; as a sextile it is "
        "there whenever you reach for it, and either way it strengthens "
        "{pA}.",
        "{pAc} can lean on {pB}: effortlessly if the aspect is a trine, with "
        "a little effort if it is a sextile.",
        "A trine would make the help of {B} a natural gift and a sextile an "
        "opening to take up; in both, the urge {wA} finds an ally in the "
        "urge {wB}.",
        "Whichever of the two aspects it is, you can draw on {pB} in "
        "support of {pA}.",
        "Trine or sextile, {B} eases the way for {pA}.",
        "The wish {wA} and the wish {wB} seldom clash, whether the link "
        "comes ready-made, as a trine, or waits to be used, as a sextile.",
    ],
    "discordant to": [
        "If the contact is a square, the conflict between {A} and {B} is "
        "felt inside as a friction that forces you to act; if it is an "
        "opposition, it is met through other people.",
        "As a square it brings crises and turning points, as an opposition "
        "swings between extremes, and in both {pA} must make room for {pB}.",
        "A square turns the clash into an inner pressure to change, while "
        "an opposition mirrors it in your relationships; either way you "
        "feel {pA} straining against {pB}.",
        "Square or opposition, you must reconcile the urge {wA} with the "
        "urge {wB}.",
        "Whichever it is, {pB} can seem to get in the way of {pA} until you "
        "find a use for both.",
        "The wish {wA} and the wish {wB} collide, inwardly if the aspect is "
        "a square and through others if it is an opposition.",
    ],
    "sextile": [
        "{pAc} can draw on {pB} whenever you make a conscious effort, and "
        "the results improve with practice.",
        "Nothing here is forced on you: {A} and {B} stay quiet partners "
        "until you put the link to work.",
        "Openings come through {zB}, and each one you take adds to what "
        "{pA} can achieve.",
        "The opportunity is real but modest: whenever you put {pA} to work, "
        "{B} offers its help.",
        "The urge {wA} finds a willing helper in the urge {wB}, provided you "
        "ask for the help.",
        "Small chances to combine {pA} with {pB} turn up often, and they "
        "add up.",
    ],
    "trine": [
        "{Ac} and {B} support each other without any need for effort, as if "
        "they had always worked together.",
        "What {A} seeks, {B} supplies, so the urge {wA} meets little "
        "resistance.",
        "{pAc} can count on {pB} as a willing partner, and the cooperation "
        "looks effortless to you and to others.",
        "Little effort is needed to combine {pA} with {pB}; the two simply "
        "work together.",
        "The urge {wA} and the urge {wB} point the same way, so you seldom "
        "have to choose between them.",
        "You can rely on {pB} to steady and enrich {pA}, often without "
        "noticing that it does.",
    ],
    "square": [
        "{Ac} and {B} collide again and again, and the crises that follow "
        "force decisions an easier aspect would put off.",
        "Whenever you act on {pA}, you run up against {pB}, and the clash "
        "asks for a practical answer rather than a retreat.",
        "The urge {wA} and the urge {wB} cannot both be satisfied at once, "
        "and the pressure builds until you act.",
        "You want {wA}, yet you also want {wB}, and the two wishes rarely "
        "fit the same moment.",
        "Inner pressure rather than outside events marks this contact: "
        "{pB} will keep challenging {pA}.",
        "A square works like a grinding stone, and here it hones {pA} "
        "against {pB}.",
    ],
    "opposite": [
        "Often one end is lived and the other is met in other people, so "
        "partners and rivals show you what {pB} can mean beside {pA}.",
        "You may swing from {pA} to {pB} and back before learning that each "
        "needs the other.",
        "Awareness is the gift of this aspect: through others you come to "
        "see {pA} more clearly, and {pB} as well.",
        "{Ac} pulls one way and {B} the other, and relationships are where "
        "the pull is felt first.",
        "Other people tend to carry {pB} for you until you claim it, while "
        "you hold on to {pA}.",
        "The urge {wA} and the urge {wB} seem to rule each other out, though "
        "in truth each completes the other.",
    ],
}

# The general line, used when the pair has no line of its own.  The entries
# of one pair never share a variant.
GENERAL = {
    "blend": [
        "At its best it gives {gA}, joined to {gB}; at its worst it shows as "
        "{sA}, fed by {sB}.",
        "Well used, it brings {gA} together with {gB}; misused, it turns into "
        "{sA}.",
        "The gift is {gA}, deepened by {gB}; the danger is {sB}, colouring "
        "everything {A} touches.",
        "It can give {gA} a striking intensity, though the risk of {sB} is "
        "never far away.",
        "With {B} so close, you have {gA} and {gB} in one; the shadow side "
        "is {sA}.",
        "Its bright side is {gB} in the service of {A}; its dark side is "
        "{sA} made worse by {sB}.",
    ],
    "flow": [
        "It lets {gA} find an easy outlet, together with {gB}, especially "
        "in {zB}.",
        "{Bc} lends {gB} to all that {A} stands for, most clearly in {zA}.",
        "It brings {gA}, sweetened by {gB}, without a struggle.",
        "It nourishes {gA}, with {gB} alongside, and shows first in {zA}.",
        "You can count on {gB} to back up {gA}, in {fB} above all.",
        "The best of {A}, {gA}, meets the best of {B}, {gB}.",
    ],
    "tension": [
        "Unresolved, it shows as {sA} or as {sB}; faced squarely, it turns "
        "into {gA} backed by {gB}.",
        "The strain is felt most in {zB}, where {sB} can get the upper hand "
        "and stifle {gA} until you take charge.",
        "Left to itself it breeds {sA}, but with effort it gives {gB}, won "
        "the hard way.",
        "The danger lies in {sA}, stirred up by {B}; working through it "
        "brings {gB}.",
        "Under pressure {sB} can take over, yet the same friction can "
        "sharpen {gA}.",
        "What begins as {sA} can end as {gA}, once {B} is given its due.",
    ],
}

CLOSE = {
    "blending with": [
        "Its effects are most visible in {zB}, and they colour {fA} as "
        "well.",
        "You will meet this joined theme again and again, in {fA} as much "
        "as in {fB}.",
        "Learn to tell {A} and {B} apart within yourself, and you can use "
        "this concentration of energy deliberately.",
        "This meeting of {A} and {B} is a key to much else in your chart.",
        "Give {A} and {B} a shared outlet in {uB}, and the fusion works for "
        "you rather than on you.",
        "A conjunction acts through the sign and house it occupies, so read "
        "it together with the place of {A} and {B} in your chart.",
        "A contact this close is felt strongly, and {fA} and {fB} carry much "
        "of your chart's weight.",
        "People who know you will recognise this blend of {A} and {B} in "
        "{fA} before you do.",
    ],
    "harmonizing with": [
        "Because it causes little friction, make a point of using what {B} "
        "offers {A}.",
        "When other parts of the chart are under strain, this link between "
        "{A} and {B} is a resource to lean on, especially in {fA}.",
        "Others often notice this ease between {fA} and {fB} before you do.",
        "It softens the harder aspects of {A}, and {B} offers a way through "
        "them.",
        "Put the link between {A} and {B} to use in {uB}, and the harmony "
        "becomes something you can show.",
        "Easy links are easily overlooked, and this one is worth "
        "remembering whenever {fA} needs the support of {B}.",
        "Whatever the rest of your chart says about {A}, this contact adds "
        "a helping hand from {B}.",
        "Used on purpose, for instance in {uA}, the help of {B} gives more "
        "than it would by chance.",
    ],
    "discordant to": [
        "The effort it costs to reconcile {A} with {B} is exactly what "
        "makes it a source of strength.",
        "Neither {A} nor {B} can be silenced for long, so the answer lies "
        "in giving each its due.",
        "Over the years this tension with {B} becomes one of the driving "
        "forces behind {fA}.",
        "What at first feels like {B} blocking {fA} proves, in the end, to "
        "be a spur.",
        "A practical outlet, such as {uB}, takes much of the heat out of "
        "the clash between {A} and {B}.",
        "The more honestly you face {B} in {fA}, the less the tension rules "
        "you.",
        "Handled with patience, the friction between {A} and {B} becomes a "
        "source of drive.",
        "Learning when to let {A} lead and when to let {B} lead is the "
        "lesson of a lifetime.",
    ],
    "sextile": [
        "Skills learned by joining {A} and {B} become lasting assets.",
        "Friends, colleagues and short-term projects are often the way the "
        "chance arrives, linking {fA} with {fB}.",
        "Left unused, the link between {fA} and {fB} simply lies idle; "
        "used, it grows with every attempt.",
        "The more deliberately you bring {B} into {fA}, the more the "
        "sextile gives.",
        "Try {A} and {B} together in {uB}: that is where the sextile most "
        "readily pays off.",
        "It rewards curiosity, so say yes when {fB} offers {A} a new "
        "opening.",
        "Like a trained muscle, the bond between {A} and {B} grows with "
        "use.",
        "Its gifts are modest but reliable, and {fA} is where you will see "
        "the help of {B} first.",
    ],
    "trine": [
        "Because it comes so easily, the gift of {A} and {B} may be taken "
        "for granted; it grows when you give it a real task.",
        "Its only weakness is complacency, since the ease {B} brings to "
        "{fA} can make you settle for less than the talent allows.",
        "Others may notice what {B} does for {fA} long before you do.",
        "Put to work in {uB}, the ease between {A} and {B} becomes real "
        "accomplishment.",
        "A talent like this asks for a goal worthy of it, and {uA}, backed "
        "by {B}, can supply one.",
        "Where the rest of the chart is difficult, this trine between {A} "
        "and {B} is a reliable place to stand.",
        "Trines do not push, so the harmony {B} brings to {fA} bears fruit "
        "only when you choose to use it.",
        "Treat it as capital to invest: {fB} is where the trine of {A} and "
        "{B} earns the most.",
    ],
    "square": [
        "Worked with, the square of {A} and {B} becomes one of the most "
        "productive contacts in the chart.",
        "Avoiding the clash with {B} in {fA} only postpones it, while "
        "meeting it builds real strength.",
        "The turning points {B} brings to {fA} are uncomfortable, but each "
        "one leaves you more capable.",
        "Its pressure is the price of growth, and {B} rarely lets {A} stand "
        "still.",
        "A concrete task, such as {uB}, gives the tension between {A} and "
        "{B} somewhere useful to go.",
        "Many people who achieve a great deal have squares like this one: "
        "the friction between {A} and {B} supplies the drive.",
        "Once you stop waiting for {B} to give way, the square becomes a "
        "working tension in {fA} rather than a battle.",
        "Expect {fA} to be where {B} teaches its lesson, and teaches it "
        "well.",
    ],
    "opposite": [
        "The task is balance, not victory: when {A} and {B} are both "
        "honoured, each strengthens the other.",
        "Compromise between {fA} and {fB} is its key, and it comes more "
        "easily with each honest attempt.",
        "What you first admire or resent in others as {gB}, you later "
        "claim as your own, and {A} is the richer for it.",
        "Seeing both {A} and {B} at work is the first step toward using "
        "them together.",
        "Partners often bring out the side of {B} in your life, and "
        "learning from them gives {A} its balance.",
        "Give {fA} and {fB} their own times and places, and the pull "
        "between them eases.",
        "Over the years the opposition of {A} and {B} turns from a quarrel "
        "into a conversation.",
        "Look at who in your life stands for {B}: they show you the half "
        "that {A} has yet to own.",
    ],
}

FAMILY = {"blending with": "blend", "harmonizing with": "flow",
          "sextile": "flow", "trine": "flow", "discordant to": "tension",
          "square": "tension", "opposite": "tension"}

# ---------------------------------------------------------------------------
# Contacts with the lunar nodes.  The nodes are the two ends of one axis, so
# a point that aspects one node aspects the other as well, and the report
# prints both entries: a conjunction with one node is an opposition to the
# other, a square to one is a square to both, a trine to one is a sextile to
# the other.  Each node entry names the aspect to its own node and to the
# other one, reads its own end, and points to the other end, so that the two
# entries of a point read as one idea.  Fields: {X} {Xc} the point, {pX}
# {gX} {sX} {wX} {uX} {fX} its principle, gift, shadow, drive, outlet and
# field, {own} the aspect to this node, {other} the aspect to the other one.
NODES = ("N_Node", "S_Node")

# (node, word) -> (aspect to this node, aspect to the other node, the axis
# geometry: the point on the North Node, on the South Node, squaring the
# axis, trine the North Node, sextile the North Node; or, for the words that
# stand for two aspects, "harm", "discN", "discS").
NODE_ASPECT = {
    ("N_Node", "blending with"): ("conjunct the North Node",
                                  "opposite the South Node", "onN"),
    ("N_Node", "sextile"): ("sextile the North Node",
                            "trine the South Node", "sexN"),
    ("N_Node", "trine"): ("trine the North Node",
                          "sextile the South Node", "triN"),
    ("N_Node", "square"): ("square the North Node",
                           "square the South Node", "sq"),
    ("N_Node", "opposite"): ("opposite the North Node",
                             "conjunct the South Node", "onS"),
    ("N_Node", "harmonizing with"): (
        "in harmony with the North Node",
        "in harmony with the South Node", "harm"),
    ("N_Node", "discordant to"): (
        "at a hard angle to the North Node",
        "square or conjunct the South Node",
        "discN"),
    ("S_Node", "blending with"): ("conjunct the South Node",
                                  "opposite the North Node", "onS"),
    ("S_Node", "sextile"): ("sextile the South Node",
                            "trine the North Node", "triN"),
    ("S_Node", "trine"): ("trine the South Node",
                          "sextile the North Node", "sexN"),
    ("S_Node", "square"): ("square the South Node",
                           "square the North Node", "sq"),
    ("S_Node", "opposite"): ("opposite the South Node",
                             "conjunct the North Node", "onN"),
    ("S_Node", "harmonizing with"): (
        "in harmony with the South Node",
        "in harmony with the North Node", "harm"),
    ("S_Node", "discordant to"): (
        "at a hard angle to the South Node",
        "square or conjunct the North Node",
        "discS"),
}

NODE_OPEN = {
    "N_Node": [
        "{Xc} is {own}, and therefore {other}, for the two nodes of the Moon "
        "always lie exactly opposite each other.",
        "With {X} {own}, it is also {other}: the nodes are the two ends of "
        "one axis, and a contact with one is a contact with both.",
        "{Xc} is {own}; since the South Node lies directly across the "
        "chart, it is {other} at the same time.",
        "{Xc} is {own} and {other}, on the axis that runs from the South "
        "Node, the past, to the North Node, the way ahead.",
    ],
    "S_Node": [
        "{Xc} is {own}, and that makes it {other}: this is the South Node "
        "end of a single contact with the nodal axis.",
        "{Xc} is {own}, and so {other}: here the nodal axis is seen from "
        "its South Node end.",
        "With {X} {own}, it is {other}, and the two entries describe one "
        "contact with the axis.",
        "{Xc} is {own} and {other}; this entry looks at the contact from "
        "the South Node, the familiar end of the axis.",
    ],
}

# (node, geometry) -> [what this end means], [how the other end completes
# it], [closing].
NODE_LINES = {
    ("N_Node", "onN"): (
        ["What {X} stands for, {pX}, is part of the road ahead rather than "
         "something you already own, and developing it brings a sense of "
         "purpose.",
         "The North Node asks you to grow into {pX}, and the urge {wX} is "
         "part of what this life is for.",
         "Growth in this life comes through {fX}: the more you develop "
         "{gX}, the more your life seems to fall into place."],
        ["The South Node, on the opposite side, marks the familiar ground "
         "of habit, and leaving some of it behind makes room for what {X} "
         "offers.",
         "Across the axis the South Node holds old and easy patterns, and "
         "they lose their hold as {X} is given room."],
        ["People and events that bring out {pX} often seem to arrive at "
         "the right moment.",
         "Meetings that call on {gX} often prove to be turning points.",
         "The more fully {X} is lived, the clearer your direction becomes."]),
    ("S_Node", "onN"): (
        ["Facing the South Node, {X} pulls you away from old habits and "
         "toward the unfamiliar, and you grow into {pX} instead of falling "
         "back on old habits.",
         "With {X} across from the South Node, comfort and routine are "
         "never quite enough, and the urge {wX} pushes you on.",
         "Set against the South Node, {X} keeps asking for {fX} to be "
         "lived in a new way rather than the old one."],
        ["This is the conjunction of {X} with the North Node seen from "
         "behind: what the South Node offers ready-made is best used as a "
         "starting point for {fX}.",
         "Read with the North Node entry for {X}, it says one thing: old "
         "skills are the tools, and {fX} is where they are meant to take "
         "you."],
        ["Falling back on what you already know is the only real risk, and "
         "{gX} can lead you out of it.",
         "Each step toward {uX} turns the pull of the axis into progress.",
         "Old comforts fade in value wherever you put {gX} to fresh use."]),
    ("S_Node", "onS"): (
        ["{Xc} on the South Node is a gift you seem to have brought with "
         "you, and you show {gX} naturally, perhaps too naturally.",
         "What {X} stands for, {pX}, is familiar ground, and you fall back "
         "on it by reflex, for better or worse.",
         "On the South Node, {X} works like an old habit: {fX} is where "
         "you are most at home and least inclined to change."],
        ["The North Node, exactly opposite, shows where the gift of {X} is "
         "meant to be spent: not on repeating the past but on what is still new "
         "to you.",
         "Across the axis the North Node points the other way, and it asks "
         "you to give what {X} brings to others rather than rest in it."],
        ["Watch for {sX}, the usual price of leaning too long on an easy "
         "talent.",
         "Shared generously, {gX} can become a bridge to the future rather "
         "than a place to hide.",
         "Used for others rather than for comfort, {pX} will keep its value."]),
    ("N_Node", "onS"): (
        ["Standing opposite the North Node, {X} leans toward the past: you "
         "know {pX} best and reach for it first.",
         "Opposite the North Node, {X} tends to pull you back toward the "
         "familiar, and the urge {wX} can become a way of staying put.",
         "For you, {fX} is the ground you already know well, perhaps too "
         "well, and {X} keeps drawing you back to it."],
        ["This is {X} on the South Node seen from the side of growth: the "
         "North Node asks you to turn {gX} toward new aims.",
         "Taken with the South Node entry for {X}, the message is single: "
         "{fX} holds old, easy strengths, and the North Node shows what "
         "they are for."],
        ["The more you spend {gX} on the unfamiliar, the less room there is "
         "for {sX}.",
         "Progress comes when {X} serves the future instead of repeating "
         "the past.",
         "Growth begins where you offer {gX} to something unfamiliar."]),
    ("N_Node", "sq"): (
        ["A square to the nodal axis is often called a skipped step: {pX} "
         "is a lesson that cannot be left out on the way from the South "
         "Node to the North Node.",
         "{Xc} stands across the path from past to future, so {fX} demands "
         "attention before growth can go smoothly.",
         "Squaring both nodes, {X} is the open question between your past "
         "and your future, and you have to work out {pX} along the way."],
        ["Because of that, {X} touches both the old habits and the new "
         "direction, and neither can be settled without it.",
         "Neither the familiar way nor the new one can ignore {X}, so the "
         "question it raises has to be answered on both sides."],
        ["Once {X} is dealt with rather than avoided, it becomes the hinge "
         "on which the whole axis turns.",
         "Taken in hand, {gX} can become the bridge between where you come "
         "from and where you are going.",
         "Resolved, the square turns {pX} into the skill that moves you "
         "forward."]),
    ("S_Node", "sq"): (
        ["Seen from the South Node, the square shows {X} interrupting old "
         "habits: falling back on the past does not work where {fX} is "
         "concerned.",
         "The same square touches the South Node, so what comes easily "
         "from the past keeps colliding with {pX}.",
         "The old, easy ways run into {X} again and again, until {fX} is "
         "handled in a new way."],
        ["Together with the square to the North Node, it makes {X} the "
         "point where the axis asks for a decision.",
         "Read with the square of {X} to the North Node, it describes one "
         "task: to work out {fX} before moving on."],
        ["The friction is a teacher: meeting it brings out {gX} instead of "
         "{sX}.",
         "Worked through, the tension turns {uX} into the road between "
         "past and future.",
         "Each time {X} is faced squarely, the old pattern loosens its "
         "grip."]),
    ("N_Node", "triN"): (
        ["{Xc} helps you along the road of growth, and {gX} can make the new "
         "direction feel natural.",
         "The trine lets {pX} flow toward the North Node, so growth comes "
         "with less struggle than it might.",
         "Moving toward the North Node feels right whenever you let {pX} "
         "lead the way."],
        ["Through the South Node end, {X} can bring old skills along and "
         "put them to new use.",
         "Its sextile to the South Node keeps {X} on friendly terms with "
         "the past, and you need not throw away what you already know."],
        ["Few contacts make the way forward easier, and {fX} is where you "
         "feel it.",
         "It pays to trust {X} when you have to choose which way to go.",
         "Give {uX} room, and the future opens almost by itself."]),
    ("S_Node", "triN"): (
        ["The sextile to the South Node gives {X} easy access to old skills "
         "and habits, ready to be used.",
         "From the South Node's side, {X} draws on what you already know, "
         "and you can draw {gX} from that store.",
         "Habits built around {fX} are a resource rather than a trap, "
         "thanks to the sextile."],
        ["This is the other half of the trine of {X} to the North Node: "
         "what the past supplies, the future can use.",
         "Read with the trine to the North Node, it shows {X} carrying past "
         "strengths into new ground."],
        ["The link works best when you take the first step, letting {uX} "
         "connect old and new.",
         "Used on purpose, it lets {X} turn experience into progress.",
         "What {X} learned long ago stays useful, provided it is kept "
         "moving."]),
    ("N_Node", "sexN"): (
        ["The sextile offers {X} openings toward the North Node, and "
         "chances to grow through {fX} come along if you look for them.",
         "{Xc} opens small doors toward the direction of growth, and each "
         "one you walk through makes {pX} part of your future.",
         "Through the sextile, {pX} can become a way forward that you can "
         "choose whenever you are ready."],
        ["Its trine to the South Node makes the old talents of {X} easy to "
         "reach, and the real task is to turn them toward new aims.",
         "Comfort is close at hand through the South Node end, and the "
         "sextile asks you to use what {X} already knows as a launching "
         "point."],
        ["Effort turns the opening into a path, and {uX} would be a good place to "
         "start.",
         "The more deliberately you use {X}, the further it carries you.",
         "Small, steady steps with {X} lead further than they seem to."]),
    ("S_Node", "sexN"): (
        ["The trine to the South Node shows {X} working with inborn ease: "
         "{gX} may seem to have been yours from the start.",
         "From the South Node, {X} receives talents that need no training, "
         "and {pX} can come to you readily.",
         "Trine the South Node, {X} feels like home, and {fX} rarely "
         "costs you effort."],
        ["This is the same contact as the sextile of {X} to the North Node: "
         "the ease is real, but it is meant to be carried forward, not "
         "rested in.",
         "Paired with the sextile to the North Node, it describes gifts of "
         "{X} that grow only when you take them somewhere new."],
        ["Too much ease can slide into {sX}, so give the talent a future.",
         "Put to work for new aims, {gX} can become far more than a habit.",
         "Ease is the gift and the trap of {X} here, so keep asking what "
         "it is for."]),
    ("N_Node", "harm"): (
        ["A harmonious aspect to one node is always matched by one to the "
         "other, a sextile to one end being a trine to the other, so {X} "
         "links past and future smoothly.",
         "Whichever node receives the trine and which the sextile, {X} "
         "eases the move from old habits to new growth.",
         "The harmony lets {pX} serve as a bridge, carrying what you know "
         "toward what you are learning."],
        ["The South Node side of the same contact gives {X} access to old "
         "skills, and the North Node side gives them a direction.",
         "Read with the entry for {X} and the South Node, it says that {gX} "
         "can carry you forward without a break with the past."],
        ["This easy link between past and future shows most in {fX}.",
         "Used consciously, {uX} can become a bridge from what you know to "
         "what you are becoming.",
         "There is little strain here, only the task of letting {X} move "
         "you on."]),
    ("S_Node", "harm"): (
        ["Seen from the South Node, the harmony lets {X} draw readily on "
         "what comes from the past.",
         "{Xc} keeps old, easy strengths within reach, {gX} among them.",
         "The harmony means that {fX} carries useful lessons from the "
         "past."],
        ["Because the same contact reaches the North Node too, the "
         "strengths of {X} are meant to serve growth, not only comfort.",
         "Together with the North Node entry for {X}, it describes one "
         "smooth line from past to future."],
        ["Use it actively, and {fX} becomes a source of steady progress.",
         "The only risk is resting on it, which invites {sX}.",
         "Keep {X} moving toward new aims, and the ease never turns "
         "stale."]),
    ("N_Node", "discN"): (
        ["If the aspect is a square, {X} is a skipped step that must be "
         "taken on the way forward; if it is an opposition, {X} sits on "
         "the South Node and pulls toward the past.",
         "As a square it asks you to work out {fX} before growth can go "
         "smoothly; as an opposition it shows {pX} as an old habit to be "
         "turned toward new aims.",
         "In both cases {X} sits across the line from past to future, and "
         "{fX} cannot simply be left as it is."],
        ["Whichever it is, the entry for {X} and the South Node tells the "
         "other half of the story.",
         "The South Node end of the axis is touched as well, and the two "
         "entries for {X} describe one tension between old and new."],
        ["Met honestly, the strain brings out {gX} rather than {sX}.",
         "The task is to let {X} serve the future without denying the "
         "past.",
         "Facing the strain in {fX} is what sets the axis in motion."]),
    ("S_Node", "discS"): (
        ["If the aspect is a square, {X} interrupts old habits and asks for "
         "a new answer; if it is an opposition, {X} stands on the North "
         "Node and draws you firmly away from the past.",
         "As a square it makes {fX} a lesson that cannot be skipped; as an "
         "opposition it makes {pX} a goal that lies ahead of you.",
         "A square or an opposition to the South Node makes {X} hard to "
         "fit into old routines, and {fX} asks for a fresh approach."],
        ["Whichever it is, this entry and the one for {X} and the North "
         "Node are two views of one contact.",
         "Its partner at the North Node end completes the picture: old "
         "habits on one side, the growth {X} asks for on the other."],
        ["Falling back on the familiar helps little here, while {uX} can "
         "help a great deal.",
         "Each step that turns {gX} toward the future eases the strain.",
         "Old answers fail where {X} is concerned, and the new ones are "
         "worth finding."]),
}


def cap(s):
    return s[:1].upper() + s[1:]


def pairs():
    """Every (first, second) pair of the aspect section, first point earlier
    in traditional order: the report for any option value and the meanings
    window form no others."""
    for i, a in enumerate(FILES):
        for b in ORDER[i + 1:]:
            yield a, b


def node_pair(a, b):
    """(node, other point) when the pair is a contact with one end of the
    nodal axis, else None.  The pair of the two nodes is written in full."""
    if a in NODES and b in NODES:
        return None
    if b in NODES:
        return b, a
    if a in NODES:
        return a, b
    return None


def slot_pools(a, b, word):
    """The sentence slots of an entry: (pool name, number of variants)."""
    np = node_pair(a, b)
    if np:
        node, _ = np
        geo = NODE_ASPECT[(node, word)][2]
        lines = NODE_LINES[(node, geo)]
        return [("nopen|" + node, len(NODE_OPEN[node])),
                ("nmean|%s|%s" % (node, geo), len(lines[0])),
                ("nother|%s|%s" % (node, geo), len(lines[1])),
                ("nclose|%s|%s" % (node, geo), len(lines[2]))]
    return [("open|" + word, len(OPEN[word])),
            ("middle|" + word, len(MIDDLE[word])),
            ("general|" + FAMILY[word], len(GENERAL[FAMILY[word]])),
            ("close|" + word, len(CLOSE[word]))]


_VARIANTS = {}


def assign_variants():
    """Chooses the variant of every sentence slot of every entry.

    Entries are taken in a fixed order.  Entries that use the same sentence
    pools (one aspect word, or one node and one aspect word) form a group,
    and any two of them may stand in the same report; an entry takes the
    combination of variants that shares the fewest sentences with the
    entries of its group assigned so far, counting an entry that shares one
    of its points three times (these are the entries a reader meets side by
    side), then a fixed hash.  Ordinary entries choose their opening and
    closing together, then their middle and general line; the general line
    never repeats within one pair."""
    done = {}          # group -> [((a, b), variants)]
    general_used = {}  # (a, b) -> general lines used
    for word in WORDS:
        for a, b in pairs():
            if (a, word, b) in SPECIAL:
                continue
            pools = slot_pools(a, b, word)
            np = node_pair(a, b)
            group = (np[0], word) if np else word
            prev = done.setdefault(group, [])
            weights = [3 if set(pair) & {a, b} else 1 for pair, _ in prev]
            chosen = [None] * len(pools)
            steps = [(0, 1, 2, 3)] if np else [(0, 3), (1, 2)]
            key = "%s|%s|%s" % (a, b, word)
            for slots in steps:
                ranges = [range(pools[k][1]) for k in slots]
                combos = [()]
                for r in ranges:
                    combos = [c + (v,) for c in combos for v in r]

                def rank(combo):
                    bad = any(pools[k][0].startswith("general") and
                              v in general_used.get((a, b), ())
                              for k, v in zip(slots, combo))
                    score = 0
                    for w, (_, other) in zip(weights, prev):
                        n = sum(1 for k, v in zip(slots, combo)
                                if other[k] == v)
                        score += w * n * n
                    return (bad, score, hashlib.md5(
                        (key + repr(slots) + repr(combo)).encode()).hexdigest())
                best = min(combos, key=rank)
                for k, v in zip(slots, best):
                    chosen[k] = v
            if not np:
                general_used.setdefault((a, b), set()).add(chosen[2])
            prev.append(((a, b), chosen))
            _VARIANTS[(a, b, word)] = chosen


def variants(a, b, word):
    if not _VARIANTS:
        assign_variants()
    return _VARIANTS[(a, b, word)]


def fields(a, b, word):
    pa, pb = P[a], P[b]
    i, j = ORDER.index(a), ORDER.index(b)
    w = WORDS.index(word)
    f = dict(A=pa["name"], B=pb["name"], Ac=cap(pa["name"]),
             Bc=cap(pb["name"]), t=THEME[(a, b)],
             pA=pa["prin"][(j + w) % 3], pB=pb["prin"][(i + w + 1) % 3],
             gA=pa["gift"], gB=pb["gift"], sA=pa["shadow"], sB=pb["shadow"],
             zA=pa["sphere"], zB=pb["sphere"], wA=pa["wants"],
             wB=pb["wants"], uA=USE[a], uB=USE[b], fA=FIELD[a], fB=FIELD[b])
    f["pAc"] = cap(f["pA"])
    return f


def node_body(node, x, word, v):
    own, other, geo = NODE_ASPECT[(node, word)]
    px = P[x]
    f = dict(X=px["name"], Xc=cap(px["name"]),
             pX=px["prin"][(ORDER.index(x) + WORDS.index(word)) % 3],
             gX=px["gift"], sX=px["shadow"], wX=px["wants"], uX=USE[x],
             fX=FIELD[x], own=own, other=other)
    mean, rest, close = NODE_LINES[(node, geo)]
    # A point's own line for this contact, where one is written, takes the
    # place of the general reading of this end.
    a, b = (node, x) if ORDER.index(node) < ORDER.index(x) else (x, node)
    own_line = PAIR_LINES.get((a, b), {}).get(
        "blend" if word == "blending with" else None)
    sentences = [NODE_OPEN[node][v[0]], own_line or mean[v[1]], rest[v[2]],
                 close[v[3]]]
    return " ".join(s.format(**f) for s in sentences)


def body(a, b, word):
    special = SPECIAL.get((a, word, b))
    if special:
        return special
    v = variants(a, b, word)
    np = node_pair(a, b)
    if np:
        return node_body(np[0], np[1], word, v)
    f = fields(a, b, word)
    fam = FAMILY[word]
    sentences = [OPEN[word][v[0]], MIDDLE[word][v[1]]]
    own = PAIR_LINES.get((a, b), {}).get(fam)
    sentences.append(own if own else GENERAL[fam][v[2]])
    sentences.append(CLOSE[word][v[3]])
    return " ".join(s.format(**f) for s in sentences)


def heading(a, word, b):
    return a + " " + word + " " + HEADING_NAME[b]


def file_text(a):
    lines = []
    for first, b in pairs():
        if first != a:
            continue
        for word in WORDS:
            lines.append(heading(a, word, b))
            lines.extend(textwrap.wrap(body(a, b, word), 72,
                                       break_on_hyphens=False))
            lines.append("*")
            lines.append("")
    return "\r\n".join(lines) + "\r\n"


def main():
    for a in FILES:
        text = file_text(a)
        text.encode("ascii")
        with open(os.path.join(APP, a + ".TXT"), "w", encoding="ascii",
                  newline="") as out:
            out.write(text)


if __name__ == "__main__":
    main()
