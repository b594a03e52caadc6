#!/usr/bin/python3
"""Writes the natal aspect texts of the program folder: Sun.TXT .. Pluto.TXT,
N_Node.TXT, S_Node.TXT, P_of_F.TXT and Asc.TXT.

Each file holds the entries of the aspects its point makes to every later
point: "Sun blending with Moon", "Sun sextile Moon" and so on, with the seven
aspect words of the natal report.  An entry whose second point is the
Ascendant is headed with the full word "Ascendant", so the same heading serves
the report's key ("... Asc") and the meanings window's key ("... Ascendant").

The texts are built from the tables below: per point its principle, sphere,
drive, gift and shadow; per pair its theme and, for the classic pairs, lines
written for the pair; per aspect word its own sentences.  Combinations that
the sky cannot produce (the Sun and Mercury never more than 28 degrees apart,
the nodes always opposite) have entries written for them by hand.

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
# Sentences per aspect word.  Fields: {A} {B} names, {Ac} {Bc} the same
# capitalised, {t} the pair theme, {pA} {pB} principles, {gA} {gB} gifts,
# {sA} {sB} shadows, {zA} {zB} spheres, {wA} {wB} drives.

OPEN = {
    "blending with": [
        "{Ac} and {B} stand together, so {t} are fused into one force.",
        "With {A} joined to {B}, {t} act as one and are hard to tell apart.",
        "In this conjunction {A} merges with {B}, and {t} become a single, "
        "concentrated theme of your chart.",
        "Here {A} and {B} occupy the same part of the sky, and {t} are "
        "bound into one.",
    ],
    "harmonizing with": [
        "{Ac} harmonizes with {B}, so {t} support each other rather than "
        "compete.",
        "Between {A} and {B} there is an easy flow, and {t} cooperate "
        "without strain.",
        "{Ac} and {B} are on good terms in your chart, making allies of {t}.",
        "{Ac} and {B} are linked by a harmonious aspect, which lets {t} "
        "work hand in hand.",
    ],
    "discordant to": [
        "{Ac} is discordant to {B}, and {t} pull in different directions.",
        "There is tension between {A} and {B}, and {t} do not easily agree.",
        "{Ac} and {B} meet in a hard aspect, setting {t} at odds.",
        "A hard aspect links {A} and {B}, and {t} compete for the upper "
        "hand.",
    ],
    "sextile": [
        "The sextile of {A} to {B} opens a door between {t}, but you have "
        "to walk through it yourself.",
        "A sextile from {A} to {B} promises cooperation between {t} "
        "that pays off once you take the first step.",
        "This sextile links {t} through chances rather than certainties.",
        "{Ac} and {B} are sextile, so {t} can become good partners if you "
        "cultivate the link.",
    ],
    "trine": [
        "The trine of {A} to {B} is an inborn talent: {t} flow together as "
        "if by nature.",
        "When {A} stands in trine to {B}, {t} agree without effort.",
        "With this trine, {t} are in natural accord from the start.",
        "A trine joins {A} and {B}, so {t} combine into one easy, natural "
        "talent.",
    ],
    "square": [
        "The square of {A} to {B} sets {t} at cross purposes.",
        "A square between {A} and {B} puts {t} under a friction that will "
        "not leave you alone.",
        "With this square, {t} rub against each other and demand attention.",
        "{Ac} and {B} stand at a right angle, and {t} press hard against "
        "each other.",
    ],
    "opposite": [
        "{Ac} stands opposite {B}, stretching {t} between the two ends of a "
        "see-saw.",
        "The opposition of {A} and {B} places {t} face to face.",
        "With {A} opposite {B}, {t} form a polarity that you must hold in "
        "balance.",
        "{Ac} and {B} face each other across the chart, holding {t} in a "
        "tug of war.",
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
    ],
    "harmonizing with": [
        "Whether the contact is a sextile, an opening that rewards effort, "
        "or a trine, a talent you were born with, you can draw readily on "
        "{pB} in support of {pA}.",
        "As a sextile it offers chances you must take up; as a trine it "
        "works by itself, like a gift; either way you find {pA} strengthened "
        "by {pB}.",
        "The link may be a sextile or a trine: both let {pA} find support in "
        "{pB}, the first through opportunities you seize, the second through "
        "a natural knack.",
        "The harmony may come as a sextile, which must be put to use, or as "
        "a trine, which works unbidden; in both, {A} and {B} lend each other "
        "strength.",
    ],
    "discordant to": [
        "If the contact is a square, the conflict is felt inside as a "
        "friction that forces you to act; if it is an opposition, it is met "
        "through other people and asks for balance.",
        "Whether it comes as a square, with its crises and turning points, "
        "or as an opposition, with its swings between extremes, {A} and {B} "
        "must learn to make room for each other.",
        "A square turns the clash into an inner pressure to change, while an "
        "opposition shows it mirrored in your relationships; either way you "
        "feel {pA} straining against {pB}.",
        "The tension may be a square, which forces action, or an "
        "opposition, which shows itself in relationships; in both cases you "
        "must reconcile {pA} with {pB}.",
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
    ],
    "opposite": [
        "Often one end is lived and the other is met in other people, so "
        "partners and rivals show you what {pB} can mean.",
        "You may swing from {pA} to {pB} and back before learning that each "
        "needs the other.",
        "Awareness is the gift of this aspect: through others you come to "
        "see {pA} more clearly, and {pB} as well.",
        "{Ac} pulls one way and {B} the other, and relationships are where "
        "the pull is felt first.",
    ],
}

# The general line, used when the pair has no line of its own.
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
    ],
    "flow": [
        "It lets {gA} find an easy outlet, together with {gB}, especially "
        "in {zB}.",
        "{Bc} lends {gB} to all that {A} stands for, most clearly in {zA}.",
        "It brings {gA} without a struggle, above all in {zB}.",
        "It nourishes {gA}, with {gB} alongside, and shows first in {zA}.",
    ],
    "tension": [
        "Unresolved, it shows as {sA} or as {sB}; faced squarely, it turns "
        "into {gA} backed by {gB}.",
        "The strain is felt most in {zB}, where {sB} can get the upper hand "
        "and stifle {gA} until you take charge.",
        "Left to itself it breeds {sA}, but with effort it gives {gB}, won "
        "the hard way.",
        "The danger lies in {sA}; working through it brings {gB}.",
    ],
}

CLOSE = {
    "blending with": [
        "Its effects are most visible in {zB}.",
        "You will meet this theme again and again in {zA}.",
        "Learn to tell the two apart, and you can use this concentration of "
        "energy deliberately.",
        "This meeting of {A} and {B} is a key to much else in your chart.",
    ],
    "harmonizing with": [
        "Because it causes little friction, make a point of using what it "
        "offers.",
        "It is a resource to lean on when other parts of the chart are under "
        "strain.",
        "Others often notice this ease in you before you do.",
        "It softens the harder aspects of the chart and offers a way "
        "through them.",
    ],
    "discordant to": [
        "The effort it costs is exactly what makes it a source of strength.",
        "Neither side can be silenced for long, so the answer lies in giving "
        "each its due.",
        "Over the years this tension becomes one of the driving forces of "
        "your life.",
        "What feels like an obstacle at first proves, in the end, to be a "
        "spur.",
    ],
    "sextile": [
        "Skills learned through this aspect become lasting assets.",
        "Friends, colleagues and short-term projects are often the way the "
        "chance arrives.",
        "Left unused, it simply lies idle; used, it grows with every attempt.",
        "The more deliberately you use it, the more it gives.",
    ],
    "trine": [
        "Because it comes so easily, the gift may be taken for granted; it "
        "grows when you give it a real task.",
        "Its only weakness is complacency, since ease can make you settle "
        "for less than the talent allows.",
        "Others may recognise this talent in you long before you do.",
        "Put to work, this ease becomes real accomplishment.",
    ],
    "square": [
        "Worked with, this becomes one of the most productive contacts in "
        "the chart.",
        "Avoiding the issue only postpones it, while meeting it builds real "
        "strength.",
        "The turning points it brings are uncomfortable, but each one leaves "
        "you more capable.",
        "Its pressure is the price of growth, and it rarely lets you stand "
        "still.",
    ],
    "opposite": [
        "The task is balance, not victory: when both ends are honoured, "
        "each strengthens the other.",
        "Compromise is its key, and it comes more easily with each honest "
        "attempt.",
        "What you first meet in others, you later recognise and claim as "
        "your own.",
        "Seeing both sides is the first step toward using them together.",
    ],
}

FAMILY = {"blending with": "blend", "harmonizing with": "flow",
          "sextile": "flow", "trine": "flow", "discordant to": "tension",
          "square": "tension", "opposite": "tension"}


def cap(s):
    return s[:1].upper() + s[1:]


def pairs():
    """Every (first, second) pair of the aspect section, first point earlier
    in traditional order: the report for any option value and the meanings
    window form no others."""
    for i, a in enumerate(FILES):
        for b in ORDER[i + 1:]:
            yield a, b


_VARIANTS = {}


def variants(a, b, word):
    """The sentence variants (opening, middle, general line, closing) of an
    entry.  Entries are assigned in a fixed order, each taking the
    combination that least resembles the entries already assigned with the
    same aspect word and the same first or second point, so that related
    entries never read as copies of each other."""
    if not _VARIANTS:
        sizes = [4, 4, 4, 4]
        combos = [(o, m, g, c) for o in range(sizes[0]) for m in range(sizes[1])
                  for g in range(sizes[2]) for c in range(sizes[3])]
        for w in WORDS:
            done = []
            for x, y in pairs():
                def score(combo):
                    total = 0
                    for (px, py), prev in done:
                        if px == x or py == y:
                            same = sum(1 for k in range(4) if combo[k] == prev[k])
                            total += same * same
                    return total
                key = "%s|%s|%s" % (x, y, w)
                rank = lambda combo: (score(combo), hashlib.md5(
                    (key + repr(combo)).encode()).hexdigest())
                best = min(combos, key=rank)
                done.append(((x, y), best))
                _VARIANTS[(x, y, w)] = best
    return _VARIANTS[(a, b, word)]


def body(a, b, word):
    special = SPECIAL.get((a, word, b))
    if special:
        return special
    pa, pb = P[a], P[b]
    i, j = ORDER.index(a), ORDER.index(b)
    w = WORDS.index(word)
    v = variants(a, b, word)
    f = dict(A=pa["name"], B=pb["name"], Ac=cap(pa["name"]),
             Bc=cap(pb["name"]), t=THEME[(a, b)],
             pA=pa["prin"][(j + w) % 3], pB=pb["prin"][(i + w + 1) % 3],
             gA=pa["gift"], gB=pb["gift"], sA=pa["shadow"], sB=pb["shadow"],
             zA=pa["sphere"], zB=pb["sphere"], wA=pa["wants"],
             wB=pb["wants"])
    f["pAc"] = cap(f["pA"])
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
