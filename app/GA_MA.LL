Montgomery,AL,086W18,32N22,6
Birmingham,AL,086W49,33N31,6
Mobile,AL,088W02,30N42,6
Huntsville,AL,086W35,34N44,6
Juneau,AK,134W25,58N18,9
Anchorage,AK,149W54,61N13,9
Fairbanks,AK,147W43,64N50,9
Phoenix,AZ,112W04,33N27,7
Tucson,AZ,110W58,32N13,7
Flagstaff,AZ,111W39,35N12,7
Little Rock,AR,092W17,34N45,6
Fort Smith,AR,094W24,35N23,6
Sacramento,CA,121W30,38N35,8
Los Angeles,CA,118W15,34N03,8
San Diego,CA,117W10,32N43,8
San Jose,CA,121W53,37N20,8
San Francisco,CA,122W25,37N46,8
Fresno,CA,119W47,36N44,8
Oakland,CA,122W16,37N48,8
Denver,CO,104W59,39N44,7
Colorado Springs,CO,104W49,38N50,7
Hartford,CT,072W41,41N46,5
New Haven,CT,072W56,41N18,5
Dover,DE,075W31,39N10,5
Wilmington,DE,075W32,39N44,5
Washington,DC,077W02,38N54,5
Tallahassee,FL,084W17,30N26,5
Jacksonville,FL,081W39,30N20,5
Miami,FL,080W11,25N46,5
Tampa,FL,082W27,27N57,5
Orlando,FL,081W23,28N32,5
Atlanta,GA,084W23,33N45,5
Savannah,GA,081W05,32N05,5
Augusta,GA,082W01,33N28,5
Columbus,GA,084W59,32N28,5
Macon,GA,083W38,32N50,5
Athens,GA,083W21,33N57,5
Albany,GA,084W09,31N35,5
Valdosta,GA,083W17,30N50,5
Rome,GA,085W10,34N15,5
Marietta,GA,084W33,33N57,5
Gainesville,GA,083W49,34N18,5
Warner Robins,GA,083W38,32N37,5
Brunswick,GA,081W29,31N09,5
Dalton,GA,084W58,34N46,5
Decatur,GA,084W18,33N46,5
Roswell,GA,084W22,34N01,5
Sandy Springs,GA,084W22,33N56,5
Milledgeville,GA,083W14,33N05,5
Statesboro,GA,081W47,32N27,5
Thomasville,GA,083W59,30N50,5
Waycross,GA,082W21,31N13,5
LaGrange,GA,085W02,33N02,5
Carrollton,GA,085W05,33N35,5
Dublin,GA,082W54,32N32,5
Americus,GA,084W14,32N04,5
Griffin,GA,084W16,33N15,5
Newnan,GA,084W48,33N23,5
Tifton,GA,083W31,31N27,5
Douglas,GA,082W51,31N31,5
Cartersville,GA,084W48,34N10,5
Kennesaw,GA,084W37,34N01,5
Alpharetta,GA,084W18,34N05,5
Smyrna,GA,084W31,33N53,5
Honolulu,HI,157W51,21N18,10
Hilo,HI,155W05,19N42,10
Boise,ID,116W12,43N37,7
Springfield,IL,089W39,39N47,6
Chicago,IL,087W39,41N51,6
Peoria,IL,089W35,40N42,6
Indianapolis,IN,086W09,39N46,5
Fort Wayne,IN,085W08,41N05,5
Des Moines,IA,093W38,41N35,6
Cedar Rapids,IA,091W40,41N59,6
Topeka,KS,095W41,39N03,6
Wichita,KS,097W20,37N41,6
Frankfort,KY,084W52,38N12,5
Louisville,KY,085W46,38N15,5
Lexington,KY,084W30,38N02,5
Baton Rouge,LA,091W11,30N27,6
New Orleans,LA,090W04,29N57,6
Shreveport,LA,093W45,32N32,6
Augusta,ME,069W47,44N19,5
Portland,ME,070W15,43N40,5
Bangor,ME,068W46,44N48,5
Annapolis,MD,076W30,38N59,5
Baltimore,MD,076W37,39N17,5
Boston,MA,071W04,42N22,5
Worcester,MA,071W48,42N16,5
Springfield,MA,072W35,42N06,5
Cambridge,MA,071W07,42N22,5
Lowell,MA,071W19,42N38,5
Brockton,MA,071W01,42N05,5
New Bedford,MA,070W56,41N38,5
Quincy,MA,071W00,42N15,5
Lynn,MA,070W57,42N28,5
Fall River,MA,071W09,41N42,5
Newton,MA,071W13,42N20,5
Lawrence,MA,071W10,42N42,5
Somerville,MA,071W06,42N23,5
Framingham,MA,071W25,42N17,5
Haverhill,MA,071W05,42N47,5
Waltham,MA,071W14,42N23,5
Malden,MA,071W04,42N26,5
Plymouth,MA,070W40,41N58,5
Salem,MA,070W54,42N31,5
Pittsfield,MA,073W15,42N27,5
Hyannis,MA,070W17,41N39,5
Northampton,MA,072W38,42N20,5
Amherst,MA,072W31,42N22,5
Gloucester,MA,070W40,42N37,5
Fitchburg,MA,071W48,42N35,5
Holyoke,MA,072W37,42N12,5
Chicopee,MA,072W36,42N09,5
Taunton,MA,071W05,41N54,5
Leominster,MA,071W46,42N32,5
Attleboro,MA,071W17,41N57,5
Concord,MA,071W21,42N28,5
Lexington,MA,071W13,42N27,5
Nantucket,MA,070W06,41N17,5
Provincetown,MA,070W11,42N04,5
Edgartown,MA,070W31,41N23,5
Westfield,MA,072W45,42N08,5
Beverly,MA,070W53,42N33,5
Medford,MA,071W06,42N25,5
Brookline,MA,071W07,42N20,5
Natick,MA,071W21,42N17,5
Marlborough,MA,071W33,42N21,5
Woburn,MA,071W09,42N29,5
Peabody,MA,070W56,42N32,5
Revere,MA,071W01,42N25,5
Weymouth,MA,070W56,42N13,5
Braintree,MA,071W00,42N12,5
Dedham,MA,071W10,42N15,5
Andover,MA,071W08,42N40,5
Methuen,MA,071W11,42N44,5
Greenfield,MA,072W36,42N35,5
North Adams,MA,073W07,42N42,5
Lansing,MI,084W33,42N44,5
Detroit,MI,083W03,42N20,5
Grand Rapids,MI,085W40,42N58,5
Saint Paul,MN,093W05,44N57,6
Minneapolis,MN,093W16,44N59,6
Duluth,MN,092W06,46N47,6
Jackson,MS,090W11,32N18,6
Jefferson City,MO,092W10,38N35,6
Kansas City,MO,094W35,39N06,6
Saint Louis,MO,090W12,38N38,6
Helena,MT,112W02,46N35,7
Billings,MT,108W30,45N47,7
Lincoln,NE,096W42,40N49,6
Omaha,NE,095W56,41N15,6
Carson City,NV,119W46,39N10,8
Las Vegas,NV,115W08,36N10,8
Reno,NV,119W49,39N32,8
Concord,NH,071W32,43N12,5
Manchester,NH,071W27,43N00,5
Trenton,NJ,074W46,40N13,5
Newark,NJ,074W10,40N44,5
Santa Fe,NM,105W56,35N41,7
Albuquerque,NM,106W39,35N05,7
Albany,NY,073W45,42N39,5
New York,NY,074W00,40N43,5
Buffalo,NY,078W53,42N53,5
Rochester,NY,077W37,43N09,5
Syracuse,NY,076W09,43N03,5
Raleigh,NC,078W38,35N47,5
Charlotte,NC,080W51,35N14,5
Greensboro,NC,079W48,36N04,5
Bismarck,ND,100W47,46N48,6
Fargo,ND,096W47,46N53,6
Columbus,OH,083W00,39N58,5
Cleveland,OH,081W42,41N30,5
Cincinnati,OH,084W31,39N06,5
Toledo,OH,083W32,41N39,5
Oklahoma City,OK,097W31,35N28,6
Tulsa,OK,096W00,36N09,6
Salem,OR,123W02,44N57,8
Portland,OR,122W41,45N31,8
Eugene,OR,123W05,44N03,8
Harrisburg,PA,076W53,40N16,5
Philadelphia,PA,075W10,39N57,5
Pittsburgh,PA,080W00,40N26,5
Providence,RI,071W25,41N49,5
Newport,RI,071W19,41N29,5
Columbia,SC,081W02,34N00,5
Charleston,SC,079W56,32N47,5
Pierre,SD,100W21,44N22,6
Sioux Falls,SD,096W44,43N33,6
Nashville,TN,086W47,36N10,6
Memphis,TN,090W03,35N09,6
Knoxville,TN,083W55,35N58,5
Austin,TX,097W45,30N16,6
Houston,TX,095W22,29N46,6
Dallas,TX,096W48,32N47,6
San Antonio,TX,098W30,29N25,6
Fort Worth,TX,097W20,32N45,6
El Paso,TX,106W29,31N46,7
Salt Lake City,UT,111W53,40N46,7
Montpelier,VT,072W35,44N16,5
Burlington,VT,073W13,44N29,5
Richmond,VA,077W26,37N32,5
Norfolk,VA,076W17,36N51,5
Olympia,WA,122W54,47N02,8
Seattle,WA,122W20,47N36,8
Spokane,WA,117W26,47N40,8
Charleston,WV,081W38,38N21,5
Madison,WI,089W24,43N04,6
Milwaukee,WI,087W54,43N02,6
Cheyenne,WY,104W49,41N08,7
Adak,AK,176W39,51N53,10
Metlakatla,AK,131W35,55N08,9
Nome,AK,165W24,64N30,9
Sitka,AK,135W18,57N11,9
Yakutat,AK,139W44,59N33,9
Kabul,Afghanistan,069E12,34N31,-4.5
Mariehamn,Aland Islands,019E57,60N06,-2
Tirane,Albania,019E50,41N20,-1
Algiers,Algeria,003E03,36N47,-1
Andorra,Andorra,001E31,42N30,-1
Luanda,Angola,013E14,08S48,-1
Anguilla,Anguilla,063W04,18N12,4
Antigua,Antigua & Barbuda,061W48,17N03,4
Buenos Aires,Argentina,058W27,34S36,3
Catamarca,Argentina,065W47,28S28,3
Cordoba,Argentina,064W11,31S24,3
Jujuy,Argentina,065W18,24S11,3
La Rioja,Argentina,066W51,29S26,3
Mendoza,Argentina,068W49,32S53,3
Rio Gallegos,Argentina,069W13,51S38,3
Salta,Argentina,065W25,24S47,3
San Juan,Argentina,068W31,31S32,3
San Luis,Argentina,066W21,33S19,3
Tucuman,Argentina,065W13,26S49,3
Ushuaia,Argentina,068W18,54S48,3
Yerevan,Armenia,044E30,40N11,-4
Aruba,Aruba,069W58,12N30,4
Adelaide,Australia,138E35,34S55,-9.5
Brisbane,Australia,153E02,27S28,-10
Broken Hill,Australia,141E27,31S57,-9.5
Darwin,Australia,130E50,12S28,-9.5
Eucla,Australia,128E52,31S43,-8.75
Hobart,Australia,147E19,42S53,-10
Lindeman,Australia,149E00,20S16,-10
Lord Howe,Australia,159E05,31S33,-10.5
Macquarie,Australia,158E57,54S30,-10
Melbourne,Australia,144E58,37S49,-10
Perth,Australia,115E51,31S57,-8
Sydney,Australia,151E13,33S52,-10
Vienna,Austria,016E20,48N13,-1
Baku,Azerbaijan,049E51,40N23,-4
Nassau,Bahamas,077W21,25N05,5
Bahrain,Bahrain,050E35,26N23,-3
Dhaka,Bangladesh,090E25,23N43,-6
Barbados,Barbados,059W37,13N06,4
Minsk,Belarus,027E34,53N54,-3
Brussels,Belgium,004E20,50N50,-1
Belize,Belize,088W12,17N30,6
Porto-Novo,Benin,002E37,06N29,-1
Bermuda,Bermuda,064W46,32N17,4
Thimphu,Bhutan,089E39,27N28,-6
La Paz,Bolivia,068W09,16S30,4
Sarajevo,Bosnia & Herzegovina,018E25,43N52,-1
Gaborone,Botswana,025E55,24S39,-2
Araguaina,Brazil,048W12,07S12,3
Bahia,Brazil,038W31,12S59,3
Belem,Brazil,048W29,01S27,3
Boa Vista,Brazil,060W40,02N49,4
Campo Grande,Brazil,054W37,20S27,4
Cuiaba,Brazil,056W05,15S35,4
Eirunepe,Brazil,069W52,06S40,5
Fortaleza,Brazil,038W30,03S43,3
Maceio,Brazil,035W43,09S40,3
Manaus,Brazil,060W01,03S08,4
Noronha,Brazil,032W25,03S51,2
Porto Velho,Brazil,063W54,08S46,4
Recife,Brazil,034W54,08S03,3
Rio Branco,Brazil,067W48,09S58,5
Santarem,Brazil,054W52,02S26,3
Sao Paulo,Brazil,046W37,23S32,3
London,Britain (UK),000W08,51N31,0
Chagos,British Indian Ocean Territory,072E25,07S20,-6
Brunei,Brunei,114E55,04N56,-8
Sofia,Bulgaria,023E19,42N41,-2
Ouagadougou,Burkina Faso,001W31,12N22,0
Bujumbura,Burundi,029E22,03S23,-2
Phnom Penh,Cambodia,104E55,11N33,-7
Douala,Cameroon,009E42,04N03,-1
Atikokan,Canada,091W37,48N46,5
Blanc-Sablon,Canada,057W07,51N25,4
Cambridge Bay,Canada,105W03,69N07,7
Creston,Canada,116W31,49N06,7
Dawson,Canada,139W25,64N04,7
Dawson Creek,Canada,120W14,55N46,7
Edmonton,Canada,113W28,53N33,7
Fort Nelson,Canada,122W42,58N48,7
Glace Bay,Canada,059W57,46N12,4
Goose Bay,Canada,060W25,53N20,4
Halifax,Canada,063W36,44N39,4
Inuvik,Canada,133W43,68N21,7
Iqaluit,Canada,068W28,63N44,5
Moncton,Canada,064W47,46N06,4
Rankin Inlet,Canada,092W05,62N49,6
Regina,Canada,104W39,50N24,6
Resolute,Canada,094W50,74N42,6
St Johns,Canada,052W43,47N34,3.5
Swift Current,Canada,107W50,50N17,6
Toronto,Canada,079W23,43N39,5
Vancouver,Canada,123W07,49N16,8
Whitehorse,Canada,135W03,60N43,7
Winnipeg,Canada,097W09,49N53,6
Cape Verde,Cape Verde,023W31,14N55,1
Kralendijk,Caribbean NL,068W17,12N09,4
Cayman,Cayman Islands,081W23,19N18,5
Bangui,Central African Rep.,018E35,04N22,-1
Ndjamena,Chad,015E03,12N07,-1
Coyhaique,Chile,072W04,45S34,3
Easter,Chile,109W26,27S09,6
Punta Arenas,Chile,070W55,53S09,3
Santiago,Chile,070W40,33S27,4
Shanghai,China,121E28,31N14,-8
Urumqi,China,087E35,43N48,-6
Christmas,Christmas Island,105E43,10S25,-7
Cocos,Cocos (Keeling) Islands,096E55,12S10,-6.5
Bogota,Colombia,074W05,04N36,5
Comoro,Comoros,043E16,11S41,-3
Kinshasa,Congo (Dem. Rep.),015E18,04S18,-1
Lubumbashi,Congo (Dem. Rep.),027E28,11S40,-2
Brazzaville,Congo (Rep.),015E17,04S16,-1
Rarotonga,Cook Islands,159W46,21S14,10
Costa Rica,Costa Rica,084W05,09N56,6
Abidjan,Cote d'Ivoire,004W02,05N19,0
Zagreb,Croatia,015E58,45N48,-1
Havana,Cuba,082W22,23N08,5
Curacao,Curacao,069W00,12N11,4
Famagusta,Cyprus,033E57,35N07,-2
Nicosia,Cyprus,033E22,35N10,-2
Prague,Czech Republic,014E26,50N05,-1
Copenhagen,Denmark,012E35,55N40,-1
Djibouti,Djibouti,043E09,11N36,-3
Dominica,Dominica,061W24,15N18,4
Santo Domingo,Dominican Republic,069W54,18N28,4
Dili,East Timor,125E35,08S33,-9
Galapagos,Ecuador,089W36,00S54,6
Guayaquil,Ecuador,079W50,02S10,5
Cairo,Egypt,031E15,30N03,-2
El Salvador,El Salvador,089W12,13N42,6
Malabo,Equatorial Guinea,008E47,03N45,-1
Asmara,Eritrea,038E53,15N20,-3
Tallinn,Estonia,024E45,59N25,-2
Mbabane,Eswatini (Swaziland),031E06,26S18,-2
Addis Ababa,Ethiopia,038E42,09N02,-3
Stanley,Falkland Islands,057W51,51S42,3
Faroe,Faroe Islands,006W46,62N01,0
Fiji,Fiji,178E25,18S08,-12
Helsinki,Finland,024E58,60N10,-2
Paris,France,002E20,48N52,-1
Cayenne,French Guiana,052W20,04N56,3
Gambier,French Polynesia,134W57,23S08,9
Marquesas,French Polynesia,139W30,09S00,9.5
Tahiti,French Polynesia,149W34,17S32,10
Kerguelen,French S. Terr.,070E13,49S21,-5
Libreville,Gabon,009E27,00N23,-1
Banjul,Gambia,016W39,13N28,0
Tbilisi,Georgia,044E49,41N43,-4
Berlin,Germany,013E22,52N30,-1
Busingen,Germany,008E41,47N42,-1
Accra,Ghana,000W13,05N33,0
Gibraltar,Gibraltar,005W21,36N08,-1
Athens,Greece,023E43,37N58,-2
Danmarkshavn,Greenland,018W40,76N46,0
Nuuk,Greenland,051W44,64N11,2
Scoresbysund,Greenland,021W58,70N29,2
Thule,Greenland,068W47,76N34,4
Grenada,Grenada,061W45,12N03,4
Guadeloupe,Guadeloupe,061W32,16N14,4
Guam,Guam,144E45,13N28,-10
Guatemala,Guatemala,090W31,14N38,6
Guernsey,Guernsey,002W32,49N27,0
Conakry,Guinea,013W43,09N31,0
Bissau,Guinea-Bissau,015W35,11N51,0
Guyana,Guyana,058W10,06N48,4
Port-au-Prince,Haiti,072W20,18N32,5
Tegucigalpa,Honduras,087W13,14N06,6
Hong Kong,Hong Kong,114E09,22N17,-8
Budapest,Hungary,019E05,47N30,-1
Knox,IN,086W38,41N18,6
Marengo,IN,086W21,38N23,5
Petersburg,IN,087W17,38N30,5
Tell City,IN,086W46,37N57,6
Vevay,IN,085W04,38N45,5
Vincennes,IN,087W32,38N41,5
Winamac,IN,086W36,41N03,5
Reykjavik,Iceland,021W51,64N09,0
Kolkata,India,088E22,22N32,-5.5
Jakarta,Indonesia,106E48,06S10,-7
Jayapura,Indonesia,140E42,02S32,-9
Makassar,Indonesia,119E24,05S07,-8
Pontianak,Indonesia,109E20,00S02,-7
Tehran,Iran,051E26,35N40,-3.5
Baghdad,Iraq,044E25,33N21,-3
Dublin,Ireland,006W15,53N20,0
Isle of Man,Isle of Man,004W28,54N09,0
Jerusalem,Israel,035E13,31N47,-2
Rome,Italy,012E29,41N54,-1
Jamaica,Jamaica,076W48,17N58,5
Tokyo,Japan,139E45,35N39,-9
Jersey,Jersey,002W06,49N11,0
Amman,Jordan,035E56,31N57,-3
Monticello,KY,084W51,36N50,5
Almaty,Kazakhstan,076E57,43N15,-5
Aqtau,Kazakhstan,050E16,44N31,-5
Aqtobe,Kazakhstan,057E10,50N17,-5
Atyrau,Kazakhstan,051E56,47N07,-5
Oral,Kazakhstan,051E21,51N13,-5
Qostanay,Kazakhstan,063E37,53N12,-5
Qyzylorda,Kazakhstan,065E28,44N48,-5
Nairobi,Kenya,036E49,01S17,-3
Kanton,Kiribati,171W43,02S47,-13
Kiritimati,Kiribati,157W20,01N52,-14
Tarawa,Kiribati,173E00,01N25,-12
Pyongyang,Korea (North),125E45,39N01,-9
Seoul,Korea (South),126E58,37N33,-9
Kuwait,Kuwait,047E59,29N20,-3
Bishkek,Kyrgyzstan,074E36,42N54,-6
Vientiane,Laos,102E36,17N58,-7
Riga,Latvia,024E06,56N57,-2
Beirut,Lebanon,035E30,33N53,-2
Maseru,Lesotho,027E30,29S28,-2
Monrovia,Liberia,010W47,06N18,0
Tripoli,Libya,013E11,32N54,-2
Vaduz,Liechtenstein,009E31,47N09,-1
Vilnius,Lithuania,025E19,54N41,-2
Luxembourg,Luxembourg,006E09,49N36,-1
Menominee,MI,087W37,45N06,6
Macau,Macau,113E33,22N12,-8
Antananarivo,Madagascar,047E31,18S55,-3
Blantyre,Malawi,035E00,15S47,-2
Kuala Lumpur,Malaysia,101E42,03N10,-8
Kuching,Malaysia,110E20,01N33,-8
Maldives,Maldives,073E30,04N10,-5
Bamako,Mali,008W00,12N39,0
Malta,Malta,014E31,35N54,-1
Kwajalein,Marshall Islands,167E20,09N05,-12
Majuro,Marshall Islands,171E12,07N09,-12
Martinique,Martinique,061W05,14N36,4
Nouakchott,Mauritania,015W57,18N06,0
Mauritius,Mauritius,057E30,20S10,-4
Mayotte,Mayotte,045E14,12S47,-3
Bahia Banderas,Mexico,105W15,20N48,6
Cancun,Mexico,086W46,21N05,5
Chihuahua,Mexico,106W05,28N38,6
Ciudad Juarez,Mexico,106W29,31N44,7
Hermosillo,Mexico,110W58,29N04,7
Matamoros,Mexico,097W30,25N50,6
Mazatlan,Mexico,106W25,23N13,7
Merida,Mexico,089W37,20N58,6
Mexico City,Mexico,099W09,19N24,6
Monterrey,Mexico,100W19,25N40,6
Ojinaga,Mexico,104W25,29N34,6
Tijuana,Mexico,117W01,32N32,8
Chuuk,Micronesia,151E47,07N25,-10
Kosrae,Micronesia,162E59,05N19,-11
Pohnpei,Micronesia,158E13,06N58,-11
Chisinau,Moldova,028E50,47N00,-2
Monaco,Monaco,007E23,43N42,-1
Hovd,Mongolia,091E39,48N01,-7
Ulaanbaatar,Mongolia,106E53,47N55,-8
Podgorica,Montenegro,019E16,42N26,-1
Montserrat,Montserrat,062W13,16N43,4
Casablanca,Morocco,007W35,33N39,-1
Maputo,Mozambique,032E35,25S58,-2
Yangon,Myanmar (Burma),096E10,16N47,-6.5
Beulah,ND,101W47,47N16,6
Center,ND,101W18,47N07,6
New Salem,ND,101W25,46N51,6
Windhoek,Namibia,017E06,22S34,-2
Nauru,Nauru,166E55,00S31,-12
Kathmandu,Nepal,085E19,27N43,-5.75
Amsterdam,Netherlands,004E54,52N22,-1
Noumea,New Caledonia,166E27,22S16,-11
Auckland,New Zealand,174E46,36S52,-12
Chatham,New Zealand,176W33,43S57,-12.75
Managua,Nicaragua,086W17,12N09,6
Niamey,Niger,002E07,13N31,-1
Lagos,Nigeria,003E24,06N27,-1
Niue,Niue,169W55,19S01,11
Norfolk,Norfolk Island,167E58,29S03,-11
Skopje,North Macedonia,021E26,41N59,-1
Saipan,Northern Mariana Islands,145E45,15N12,-10
Oslo,Norway,010E45,59N55,-1
Muscat,Oman,058E35,23N36,-4
Karachi,Pakistan,067E03,24N52,-5
Palau,Palau,134E29,07N20,-9
Gaza,Palestine,034E28,31N30,-2
Hebron,Palestine,035E06,31N32,-2
Panama,Panama,079W32,08N58,5
Bougainville,Papua New Guinea,155E34,06S13,-11
Port Moresby,Papua New Guinea,147E10,09S30,-10
Asuncion,Paraguay,057W40,25S16,3
Lima,Peru,077W03,12S03,5
Manila,Philippines,120E58,14N35,-8
Pitcairn,Pitcairn,130W05,25S04,8
Warsaw,Poland,021E00,52N15,-1
Azores,Portugal,025W40,37N44,1
Lisbon,Portugal,009W08,38N43,0
Madeira,Portugal,016W54,32N38,0
Puerto Rico,Puerto Rico,066W06,18N28,4
Qatar,Qatar,051E32,25N17,-3
Reunion,Reunion,055E28,20S52,-4
Bucharest,Romania,026E06,44N26,-2
Anadyr,Russia,177E29,64N45,-12
Astrakhan,Russia,048E03,46N21,-4
Barnaul,Russia,083E45,53N22,-7
Chita,Russia,113E28,52N03,-9
Irkutsk,Russia,104E20,52N16,-8
Kaliningrad,Russia,020E30,54N43,-2
Kamchatka,Russia,158E39,53N01,-12
Khandyga,Russia,135E33,62N39,-9
Kirov,Russia,049E39,58N36,-3
Krasnoyarsk,Russia,092E50,56N01,-7
Magadan,Russia,150E48,59N34,-11
Moscow,Russia,037E37,55N45,-3
Novokuznetsk,Russia,087E07,53N45,-7
Novosibirsk,Russia,082E55,55N02,-7
Omsk,Russia,073E24,55N00,-6
Sakhalin,Russia,142E42,46N58,-11
Samara,Russia,050E09,53N12,-4
Saratov,Russia,046E02,51N34,-4
Srednekolymsk,Russia,153E43,67N28,-11
Tomsk,Russia,084E58,56N30,-7
Ulyanovsk,Russia,048E24,54N20,-4
Ust-Nera,Russia,143E14,64N34,-10
Vladivostok,Russia,131E56,43N10,-10
Volgograd,Russia,044E25,48N44,-3
Yakutsk,Russia,129E40,62N00,-9
Yekaterinburg,Russia,060E36,56N51,-5
Kigali,Rwanda,030E04,01S57,-2
Pago Pago,Samoa (American),170W42,14S16,11
Apia,Samoa (western),171W44,13S50,-13
San Marino,San Marino,012E28,43N55,-1
Sao Tome,Sao Tome & Principe,006E44,00N20,0
Riyadh,Saudi Arabia,046E43,24N38,-3
Dakar,Senegal,017W26,14N40,0
Belgrade,Serbia,020E30,44N50,-1
Mahe,Seychelles,055E28,04S40,-4
Freetown,Sierra Leone,013W15,08N30,0
Singapore,Singapore,103E51,01N17,-8
Bratislava,Slovakia,017E07,48N09,-1
Ljubljana,Slovenia,014E31,46N03,-1
Guadalcanal,Solomon Islands,160E12,09S32,-11
Mogadishu,Somalia,045E22,02N04,-3
Johannesburg,South Africa,028E00,26S15,-2
South Georgia,South Georgia & the South Sandwich Islands,036W32,54S16,2
Juba,South Sudan,031E37,04N51,-2
Canary,Spain,015W24,28N06,0
Ceuta,Spain,005W19,35N53,-1
Madrid,Spain,003W41,40N24,-1
Colombo,Sri Lanka,079E51,06N56,-5.5
St Barthelemy,St Barthelemy,062W51,17N53,4
St Helena,St Helena,005W42,15S55,0
St Kitts,St Kitts & Nevis,062W43,17N18,4
St Lucia,St Lucia,061W00,14N01,4
Lower Princes,St Maarten (Dutch),063W03,18N03,4
Marigot,St Martin (French),063W05,18N04,4
Miquelon,St Pierre & Miquelon,056W20,47N03,3
St Vincent,St Vincent,061W14,13N09,4
Khartoum,Sudan,032E32,15N36,-2
Paramaribo,Suriname,055W10,05N50,3
Longyearbyen,Svalbard & Jan Mayen,016E00,78N00,-1
Stockholm,Sweden,018E03,59N20,-1
Zurich,Switzerland,008E32,47N23,-1
Damascus,Syria,036E18,33N30,-3
Taipei,Taiwan,121E30,25N03,-8
Dushanbe,Tajikistan,068E48,38N35,-5
Dar es Salaam,Tanzania,039E17,06S48,-3
Bangkok,Thailand,100E31,13N45,-7
Lome,Togo,001E13,06N08,0
Fakaofo,Tokelau,171W14,09S22,-13
Tongatapu,Tonga,175W12,21S08,-13
Port of Spain,Trinidad & Tobago,061W31,10N39,4
Tunis,Tunisia,010E11,36N48,-1
Istanbul,Turkey,028E58,41N01,-3
Ashgabat,Turkmenistan,058E23,37N57,-5
Grand Turk,Turks & Caicos Is,071W08,21N28,5
Funafuti,Tuvalu,179E13,08S31,-12
Midway,US minor outlying islands,177W22,28N13,11
Wake,US minor outlying islands,166E37,19N17,-12
Kampala,Uganda,032E25,00N19,-3
Kyiv,Ukraine,030E31,50N26,-2
Simferopol,Ukraine,034E06,44N57,-3
Dubai,United Arab Emirates,055E18,25N18,-4
Montevideo,Uruguay,056W13,34S55,3
Samarkand,Uzbekistan,066E48,39N40,-5
Tashkent,Uzbekistan,069E18,41N20,-5
Efate,Vanuatu,168E25,17S40,-11
Vatican,Vatican City,012E27,41N54,-1
Caracas,Venezuela,066W56,10N30,4
Ho Chi Minh,Vietnam,106E40,10N45,-7
Tortola,Virgin Islands (UK),064W37,18N27,4
St Thomas,Virgin Islands (US),064W56,18N21,4
Wallis,Wallis & Futuna,176W10,13S18,-12
El Aaiun,Western Sahara,013W12,27N09,-1
Aden,Yemen,045E12,12N45,-3
Lusaka,Zambia,028E17,15S25,-2
Harare,Zimbabwe,031E03,17S50,-2
