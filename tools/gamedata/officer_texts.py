"""The English texts of the officer kinds that gen_officerTables.py writes as placeholders: kind id to the
officer's name (also the catalogue page's heading), birth line (year and birthplace, shown after "Born: ") and
a short biography."""

OFFICERS = {
    "1004": ("Oskar Lind", "1901, Gothenburg",
             "Oskar Lind began as a turret officer on a Northern Union battleship and still knows every shell hoist by"
             " its sound. He is steady, patient and slow to waste a salvo."),
    "1005": ("Mara Quell", "1908, Rostock",
             "Mara Quell commands a small frigate of the Eastern Empire on coastal patrol. She reads a sonar trace "
             "faster than most of her seniors."),
    "1006": ("Jonas Reuter", "1904, Bremen",
             "Jonas Reuter flew patrol planes for the Western Alliance before he moved to the bridge of an escort "
             "carrier. He plans each launch as carefully as he once flew them."),
    "1007": ("Elsa Brightwater", "1907, Aberdeen",
             "Elsa Brightwater is the navigator of a Northern Union destroyer. Her night passages through the "
             "minefields are told in every wardroom of her flotilla."),
    "1008": ("Piet Haldane", "1900, Rotterdam",
             "Piet Haldane leads the damage control parties of an Eastern Empire battlecruiser. He drills them until "
             "no fire or flooding can surprise them."),
    "1009": ("Nils Varga", "1905, Turku",
             "Nils Varga is the torpedo officer of a Western Alliance submarine. He is quiet on watch and exact in "
             "every firing solution."),
    "2001": ("Arthur Penrose", "1896, Plymouth",
             "Arthur Penrose led a Northern Union escort group through three winters of convoy work. His frigates "
             "seldom lost a ship they were given to guard."),
    "2002": ("Celia Downing", "1902, Portsmouth",
             "Celia Downing runs the flight deck of an Eastern Empire carrier. Under her the planes go up faster and "
             "come back safer."),
    "2003": ("Rupert Ashby", "1894, Dover",
             "Rupert Ashby commands a Western Alliance destroyer division that likes its actions fast, close and at "
             "night. He is always the first ship into the enemy's line."),
    "2004": ("Hugh Tremayne", "1891, Falmouth",
             "Hugh Tremayne is the gunnery officer of a Northern Union battleship. His turret crews have won the "
             "fleet's firing prize two years running."),
    "2005": ("Grace Holloway", "1904, Liverpool",
             "Grace Holloway commands an Eastern Empire submarine on the long patrols of the open ocean. She brings "
             "her boat home with fuel to spare."),
    "2006": ("Edmund Carlisle", "1893, Chatham",
             "Edmund Carlisle turned a converted merchant ship into one of the Western Alliance's best escort "
             "carriers. He speaks up for the small carriers at every staff meeting."),
    "2007": ("Percy Whitmore", "1899, Hull",
             "Percy Whitmore is the executive officer of a Northern Union light cruiser. He is cheerful and tireless, "
             "and feared by any crew that neglects its guns."),
    "2008": ("Miles Fenwick", "1897, Newcastle",
             "Miles Fenwick ran the fire control of an Eastern Empire battleship before he took a battlecruiser of his"
             " own. He fights at long range and trusts his rangefinders."),
    "2009": ("Cora Blackwood", "1905, Belfast",
             "Cora Blackwood commands a Western Alliance frigate on anti-submarine patrol. She has a gift for guessing"
             " where a hunted submarine will turn."),
    "2010": ("Simon Tolley", "1898, Ipswich",
             "Simon Tolley plans the air strikes of a Northern Union carrier group. He keeps fighters over his ships "
             "at every hour of daylight."),
    "2011": ("Lionel Marsh", "1895, Bristol",
             "Lionel Marsh leads an Eastern Empire destroyer flotilla on convoy screens. He is known for pressing home"
             " torpedo attacks through heavy fire."),
    "2012": ("Walter Ainsley", "1890, Leith",
             "Walter Ainsley has served on Western Alliance battleships for twenty years, first in the turrets and now"
             " on the bridge. He believes in armour, drill and patience."),
    "2013": ("Beatrice Lang", "1903, Harwich",
             "Beatrice Lang commands a Northern Union submarine in the narrow coastal seas. She lies silent for hours "
             "and strikes only when she is sure."),
    "2014": ("Gordon Pryce", "1896, Cardiff",
             "Gordon Pryce is the air officer of an Eastern Empire escort carrier. His pilots fly in any weather "
             "because he flies with them."),
    "3001": ("Aurelien Dubois", "1892, Brest",
             "Aurelien Dubois commands a Northern Union submarine flotilla from its depot ship. Many of its captains "
             "learned their trade under him."),
    "3002": ("Etienne Laurent", "1890, Toulon",
             "Etienne Laurent captains an Eastern Empire carrier and was among the first pilots to fly from her deck. "
             "He keeps his strikes small, fast and frequent."),
    "3003": ("Camille Fournier", "1896, Cherbourg",
             "Camille Fournier captains the Western Alliance cruiser that leads its destroyers into action. She is "
             "calm at full speed and bold at close range."),
    "3004": ("Gaspard Morel", "1887, Lorient",
             "Gaspard Morel captains a Northern Union battleship and trains her gun crews himself. His ship is known "
             "across the fleet for the speed of her salvoes."),
    "3005": ("Henri Lefevre", "1893, Le Havre",
             "Henri Lefevre leads an Eastern Empire frigate squadron that hunts submarines on the trade routes. He "
             "shares out the work so that no crew tires before the others."),
    "3006": ("Margaux Bertin", "1898, Bordeaux",
             "Margaux Bertin commands a Western Alliance escort carrier group. Her small carriers and their patrol "
             "planes have shielded dozens of convoys."),
    "3007": ("Julien Roux", "1894, Royan",
             "Julien Roux leads a Northern Union destroyer flotilla and asks more of his ships than any other captain."
             " His crews answer him at full speed."),
    "3008": ("Armand Girard", "1886, Dunkirk",
             "Armand Girard commands an Eastern Empire battlecruiser and holds that speed is the best armour. He "
             "chooses the range and makes the enemy follow."),
    "3009": ("Odile Mercier", "1899, La Rochelle",
             "Odile Mercier captains a Western Alliance submarine on long patrols far from any base. She has never "
             "lost a sailor to the sea."),
    "3010": ("Bastien Lacroix", "1891, Marseille",
             "Bastien Lacroix commands a Northern Union carrier and her air group. He is patient in the search and "
             "quick in the strike."),
    "3011": ("Victor Chevalier", "1888, Nantes",
             "Victor Chevalier captains an Eastern Empire heavy cruiser on distant stations. He is a gracious host in "
             "foreign ports and a hard opponent at sea."),
    "3012": ("Lucien Arnaud", "1885, Bayonne",
             "Lucien Arnaud captains a Western Alliance battleship whose damage control runs like clockwork. His ship "
             "has survived hits that sank her sisters."),
    "3013": ("Celeste Garnier", "1897, Dieppe",
             "Celeste Garnier leads the Northern Union frigates that guard the fleet's anchorages. No submarine has "
             "slipped through her screen."),
    "3014": ("Honore Blanchet", "1889, Calais",
             "Honore Blanchet commands an Eastern Empire escort carrier that has served on every front. His deck crews"
             " are the fastest in the fleet."),
    "3015": ("Remy Dufresne", "1895, Boulogne",
             "Remy Dufresne leads a Western Alliance destroyer squadron that lays smoke and mines as readily as it "
             "fights. He enjoys a clever trick more than a broadside."),
    "3016": ("Adele Marchand", "1892, Rouen",
             "Adele Marchand served as navigator and then captain of a Northern Union battlecruiser. She knows every "
             "bank and channel of the home waters."),
    "3017": ("Thibault Renaud", "1896, Concarneau",
             "Thibault Renaud captains an Eastern Empire submarine known for patrols of record length. He keeps his "
             "crew cheerful with music and a strict routine."),
    "3018": ("Sylvain Perrot", "1893, Saint-Malo",
             "Sylvain Perrot plans the flying of a Western Alliance carrier division. He trained many of its squadron "
             "leaders himself."),
    "3019": ("Leon Vasseur", "1890, Nice",
             "Leon Vasseur captains the Northern Union light cruiser at the head of the fleet's scouting line. He sees"
             " the enemy first and reports him exactly."),
    "3020": ("Colette Brassard", "1894, Ajaccio",
             "Colette Brassard commands the guns of an Eastern Empire battleship and is a master of long-range fire. "
             "Her spotters trust her corrections without question."),
    "4001": ("Takeshi Ono", "1885, Kure",
             "Takeshi Ono commands the submarines of a Northern Union fleet. His boats find the enemy's supply lines "
             "and cut them."),
    "4002": ("Kenji Morita", "1884, Yokosuka",
             "Kenji Morita commands an Eastern Empire carrier division and was among the first to mass carriers for a "
             "single strike. His plans are bold and worked out to the minute."),
    "4003": ("Hiroshi Kondo", "1887, Sasebo",
             "Hiroshi Kondo leads a Western Alliance squadron of cruisers and destroyers. He is at his best in a night"
             " torpedo attack."),
    "4004": ("Yuki Tanabe", "1883, Maizuru",
             "Yuki Tanabe commands a Northern Union battleship division and has studied gunnery all his life. His "
             "ships open fire at ranges that others think hopeless."),
    "4005": ("Daisuke Mori", "1889, Hakodate",
             "Daisuke Mori commands an Eastern Empire escort force of frigates and submarines. He answers for every "
             "merchant ship in his charge."),
    "4006": ("Akira Hayashi", "1886, Nagasaki",
             "Akira Hayashi commands a Western Alliance carrier group. He reads the weather as well as the enemy and "
             "strikes when both favour him."),
    "4007": ("Sora Ishikawa", "1891, Kobe",
             "Sora Ishikawa leads a Northern Union destroyer squadron famous for its speed. She takes her ships in "
             "close and brings them all back."),
    "4008": ("Ren Kuroda", "1882, Osaka",
             "Ren Kuroda commands an Eastern Empire battlecruiser squadron. He is quick to seize a chance and hard to "
             "shake off once in contact."),
    "4009": ("Masato Fujita", "1888, Niigata",
             "Masato Fujita commands a Western Alliance submarine squadron on the far ocean stations. He keeps his "
             "orders short and trusts his captains."),
    "4010": ("Haruto Sakai", "1890, Shimonoseki",
             "Haruto Sakai flew from carriers for ten years before he commanded one for the Northern Union. He knows "
             "what his pilots face and plans to bring them home."),
    "4011": ("Kaito Nakano", "1885, Yokohama",
             "Kaito Nakano commands an Eastern Empire cruiser squadron on long raids. He strikes far from home and is "
             "gone before help arrives."),
    "4012": ("Emi Takeda", "1889, Hiroshima",
             "Emi Takeda commands a Western Alliance battleship and her escorts. She is a careful tactician who fights"
             " only where she chooses."),
    "4013": ("Isamu Ogawa", "1884, Otaru",
             "Isamu Ogawa leads the Northern Union's frigate groups in the cold northern seas. He has kept the supply "
             "routes open through the worst of the winters."),
    "4014": ("Noboru Endo", "1887, Tokushima",
             "Noboru Endo commands the escort carriers of an Eastern Empire fleet. He has made the small carriers a "
             "weapon the enemy fears."),
    "4015": ("Shin Aoki", "1892, Muroran",
             "Shin Aoki leads a Western Alliance destroyer flotilla through fast, sharp manoeuvres. He can turn a line"
             " of destroyers as if it were one ship."),
    "4016": ("Tetsuo Maeda", "1881, Kagoshima",
             "Tetsuo Maeda commands a Northern Union battle squadron and is a strict teacher of gunnery. Under him the"
             " heavy ships fight as one line."),
    "4017": ("Hana Kimura", "1893, Aomori",
             "Hana Kimura commands an Eastern Empire submarine division. Her boats strike deep in enemy waters and "
             "slip away unseen."),
    "4018": ("Goro Shimizu", "1886, Toyama",
             "Goro Shimizu commands a Western Alliance carrier and built up her air group from new recruits. His "
             "pilots are known for their steady discipline."),
    "4019": ("Jiro Matsuda", "1890, Chiba",
             "Jiro Matsuda commands a Northern Union cruiser squadron on escort duty. He keeps his ships between the "
             "enemy and the convoy whatever the cost."),
    "4020": ("Kenta Yamada", "1883, Sendai",
             "Kenta Yamada captains an Eastern Empire battleship, the flagship of her squadron. He is calm under fire "
             "and exact in every order."),
    "4021": ("Mei Okada", "1891, Fukuoka",
             "Mei Okada commands a Western Alliance anti-submarine group of frigates. She trained its crews and wrote "
             "its search plans herself."),
    "4022": ("Ryo Hasegawa", "1888, Kochi",
             "Ryo Hasegawa commands a Northern Union carrier group in the southern waters. His long-range searches "
             "find the enemy first."),
    "4023": ("Kenzo Sato", "1886, Matsuyama",
             "Kenzo Sato leads an Eastern Empire destroyer squadron and is an expert in torpedo tactics. His night "
             "attacks have turned more than one battle."),
    "4024": ("Toru Inoue", "1882, Kanazawa",
             "Toru Inoue commands a Western Alliance battleship squadron. He believes in heavy armour and a single "
             "decisive blow."),
    "4025": ("Yoshiro Kato", "1889, Wakkanai",
             "Yoshiro Kato commands a Northern Union frigate flotilla on the northern convoy routes. He has never left"
             " a damaged ship behind."),
    "5001": ("Ivan Sokolov", "1889, Arkhangelsk",
             "Son of a harbour pilot, Ivan Sokolov learned the White Sea's ice before he could read. He served twelve "
             "years on escort ships of the northern convoys, rose from signalman to captain, and was known for "
             "bringing every ship of his convoys home through the winter storms. After the war he taught navigation at"
             " the fleet school, where his charts of the polar passages were used for decades. His logbooks, kept in a"
             " small and careful hand, record the weather of every watch he stood."),
    "5002": ("Dmitri Volkov", "1879, Vladivostok",
             "Dmitri Volkov built the Eastern Empire's carrier force from a single converted ship and led it in its "
             "greatest battles. Admirals of every nation have studied his strikes."),
    "5003": ("Yelena Orlova", "1884, Sevastopol",
             "Yelena Orlova led the Western Alliance's destroyer flotillas and perfected the massed torpedo attack. "
             "Her name alone made enemy captains double their lookouts."),
    "5004": ("Pavel Morozov", "1872, Kronstadt",
             "Pavel Morozov commanded the Northern Union's battle fleet for a decade and fought its heaviest actions. "
             "He called for thicker armour long before others saw the need."),
    "5005": ("Sergei Lebedev", "1881, Odessa",
             "Sergei Lebedev commanded the Eastern Empire's escort forces and kept its sea lanes open through the "
             "hardest years. His frigates shrugged off attacks that sank lesser ships."),
    "5006": ("Anya Petrova", "1901, Murmansk",
             "Anya Petrova rose from carrier pilot to admiral of the Western Alliance's carriers. Her strikes find the"
             " weak point of an enemy fleet and hit it first."),
    "5007": ("Boris Kuznetsov", "1876, Riga",
             "Boris Kuznetsov commanded the Northern Union's cruiser squadrons and later its whole fleet. The captains"
             " under him learned to act as one on a single signal."),
    "5008": ("Mikhail Zaitsev", "1874, Nikolaev",
             "Mikhail Zaitsev commanded the Eastern Empire's battlecruisers through more actions than any officer of "
             "his time. His flagship came home from every one of them."),
    "5009": ("Oleg Fedorov", "1883, Tallinn",
             "Oleg Fedorov founded the Western Alliance's submarine school and led its boats in war. He insisted on "
             "sturdy boats and on crews who could keep them afloat."),
    "5010": ("Katya Smirnova", "1895, Astrakhan",
             "Katya Smirnova commanded the Northern Union's fast carrier force. Her air groups struck harder and "
             "farther than any before them."),
    "5011": ("Nikolai Belov", "1880, Okhotsk",
             "Nikolai Belov led the Eastern Empire's cruiser raids across three oceans. A master of surprise, he "
             "struck wherever he was least expected."),
    "5012": ("Grigori Sorokin", "1873, Kherson",
             "Grigori Sorokin commanded the Western Alliance's battle line in its decisive battle. He held the line "
             "under fire for six hours and never gave way."),
    "5013": ("Vera Pavlova", "1890, Onega",
             "Vera Pavlova commanded the Northern Union's convoy escorts in the polar seas. No convoy she led was ever"
             " scattered."),
    "5014": ("Yuri Gromov", "1882, Khabarovsk",
             "Yuri Gromov commanded the Eastern Empire's carrier fleet in its longest campaign. He kept his carriers "
             "fighting through damage that would have sent others home."),
    "5015": ("Leonid Popov", "1878, Taganrog",
             "Leonid Popov led the Western Alliance's light forces for twenty years. His destroyers were the first "
             "into every fight and the last to leave it."),
    "5016": ("Alexei Kozlov", "1871, Libau",
             "Alexei Kozlov was the Northern Union's great gunnery admiral and designed the fire control of its "
             "battleships. His battle lines set the standard for every fleet."),
    "5017": ("Irina Vasilieva", "1892, Nakhodka",
             "Irina Vasilieva commanded the Eastern Empire's submarine fleet. She made its boats a threat on every sea"
             " lane the enemy used."),
    "5018": ("Fyodor Antonov", "1885, Anapa",
             "Fyodor Antonov commanded the Western Alliance's escort carrier fleet. He turned small, slow carriers "
             "into the shield of every convoy."),
    "5019": ("Stepan Egorov", "1877, Narva",
             "Stepan Egorov commanded the Northern Union's cruiser squadrons in the long war of the northern seas. His"
             " ships were famous for fighting on when badly hit."),
    "5020": ("Lidia Nikitina", "1886, Batumi",
             "Lidia Nikitina commanded the Eastern Empire's fast battleships. A bold tactician, she forced battle on "
             "her own terms."),
    "5021": ("Maxim Golubev", "1884, Rostov",
             "Maxim Golubev led the Western Alliance's submarine squadrons through their hardest years. His boats sank"
             " more enemy tonnage than any others."),
    "5022": ("Roman Tarasov", "1887, Yalta",
             "Roman Tarasov commanded the Northern Union's carrier groups. He made his carriers hard targets, with "
             "strong escorts and fighters always aloft."),
    "5023": ("Vasily Komarov", "1879, Korsakov",
             "Vasily Komarov commanded the Eastern Empire's destroyer forces. He taught his crews to survive torpedoes"
             " and mines as well as to deliver them."),
    "5024": ("Galina Yakovleva", "1883, Mariupol",
             "Galina Yakovleva commanded the Western Alliance's battle squadron and was famous for her iron calm. Her "
             "flagship held the line after hits that would have sunk another."),
    "5025": ("Arkady Demin", "1880, Vyborg",
             "Arkady Demin commanded the Northern Union's submarine fleet through its greatest campaigns. His boats "
             "patrolled every sea the enemy sailed."),
    "5026": ("Timur Baranov", "1888, Baku",
             "Timur Baranov commanded the Eastern Empire's carrier striking force. His massed air attacks decided two "
             "great battles."),
    "5027": ("Konstantin Ilyin", "1875, Kerch",
             "Konstantin Ilyin is a legend of the Western Alliance's cruiser forces, seldom seen and never forgotten. "
             "His cruisers found the enemy's weak points with uncanny precision."),
}
