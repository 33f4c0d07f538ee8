//! The perfect-hash map that `EnumString` with `use_phf` parses through,
//! its tables computed by the derive: every key parses to its variant, and
//! inputs that differ from a key in a single byte, in the length or in case
//! parse to nothing.

use std::str::FromStr;

use vexil::EnumString;

/// Keys that differ from one another in one byte or in their length only,
/// through every way the hash reads a key (1 to 3 bytes, 4 to 7, 8 to 16,
/// chunks of 16 and an overlapping last 16), and keys with characters of
/// several bytes; with the fillers, enough texts for the derive to parse
/// through the map.
#[derive(Debug, PartialEq, Clone, Copy, EnumString)]
#[vexil(use_phf)]
enum Bytes {
    #[vexil(serialize = "")]
    K0,
    #[vexil(serialize = "a")]
    K1,
    #[vexil(serialize = "aa")]
    K2,
    #[vexil(serialize = "aaa")]
    K3,
    #[vexil(serialize = "aaaa")]
    K4,
    #[vexil(serialize = "aaaaa")]
    K5,
    #[vexil(serialize = "aaaaaa")]
    K6,
    #[vexil(serialize = "aaaaaaa")]
    K7,
    #[vexil(serialize = "aaaaaaaa")]
    K8,
    #[vexil(serialize = "aaaaaaaaa")]
    K9,
    #[vexil(serialize = "aaaaaaaaaa")]
    K10,
    #[vexil(serialize = "aaaaaaaaaaa")]
    K11,
    #[vexil(serialize = "aaaaaaaaaaaa")]
    K12,
    #[vexil(serialize = "aaaaaaaaaaaaa")]
    K13,
    #[vexil(serialize = "aaaaaaaaaaaaaa")]
    K14,
    #[vexil(serialize = "aaaaaaaaaaaaaaa")]
    K15,
    #[vexil(serialize = "aaaaaaaaaaaaaaaa")]
    K16,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaa")]
    K17,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaa")]
    K18,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaa")]
    K19,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaa")]
    K20,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaa")]
    K21,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaa")]
    K22,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaa")]
    K23,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaa")]
    K24,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaa")]
    K25,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K26,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K27,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K28,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K29,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K30,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K31,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K32,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K33,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K34,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K35,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K36,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K37,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K38,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K39,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K40,
    #[vexil(serialize = "baa")]
    K41,
    #[vexil(serialize = "aba")]
    K42,
    #[vexil(serialize = "aab")]
    K43,
    #[vexil(serialize = "baaaaa")]
    K44,
    #[vexil(serialize = "abaaaa")]
    K45,
    #[vexil(serialize = "aabaaa")]
    K46,
    #[vexil(serialize = "aaabaa")]
    K47,
    #[vexil(serialize = "aaaaba")]
    K48,
    #[vexil(serialize = "aaaaab")]
    K49,
    #[vexil(serialize = "baaaaaaaaaaa")]
    K50,
    #[vexil(serialize = "abaaaaaaaaaa")]
    K51,
    #[vexil(serialize = "aabaaaaaaaaa")]
    K52,
    #[vexil(serialize = "aaabaaaaaaaa")]
    K53,
    #[vexil(serialize = "aaaabaaaaaaa")]
    K54,
    #[vexil(serialize = "aaaaabaaaaaa")]
    K55,
    #[vexil(serialize = "aaaaaabaaaaa")]
    K56,
    #[vexil(serialize = "aaaaaaabaaaa")]
    K57,
    #[vexil(serialize = "aaaaaaaabaaa")]
    K58,
    #[vexil(serialize = "aaaaaaaaabaa")]
    K59,
    #[vexil(serialize = "aaaaaaaaaaba")]
    K60,
    #[vexil(serialize = "aaaaaaaaaaab")]
    K61,
    #[vexil(serialize = "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K62,
    #[vexil(serialize = "aaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K63,
    #[vexil(serialize = "aaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")]
    K64,
    #[vexil(serialize = "aaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaa")]
    K65,
    #[vexil(serialize = "aaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaa")]
    K66,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaa")]
    K67,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaa")]
    K68,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaa")]
    K69,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaa")]
    K70,
    #[vexil(serialize = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab")]
    K71,
    #[vexil(serialize = "café")]
    K72,
    #[vexil(serialize = "naïve")]
    K73,
    #[vexil(serialize = "日本語")]
    K74,
    #[vexil(serialize = "😀")]
    K75,
    #[vexil(serialize = "e\u{301}")]
    K76,
    Filler0,
    Filler1,
    Filler2,
    Filler3,
    Filler4,
    Filler5,
    Filler6,
    Filler7,
    Filler8,
    Filler9,
    Filler10,
    Filler11,
    Filler12,
    Filler13,
    Filler14,
    Filler15,
    Filler16,
    Filler17,
    Filler18,
    Filler19,
    Filler20,
    Filler21,
    Filler22,
    Filler23,
    Filler24,
    Filler25,
    Filler26,
    Filler27,
    Filler28,
    Filler29,
    Filler30,
    Filler31,
    Filler32,
    Filler33,
    Filler34,
    Filler35,
    Filler36,
    Filler37,
    Filler38,
    Filler39,
    Filler40,
    Filler41,
    Filler42,
    Filler43,
    Filler44,
    Filler45,
    Filler46,
    Filler47,
    Filler48,
    Filler49,
    Filler50,
    Filler51,
    Filler52,
    Filler53,
    Filler54,
    Filler55,
    Filler56,
    Filler57,
    Filler58,
    Filler59,
    Filler60,
    Filler61,
    Filler62,
    Filler63,
    Filler64,
    Filler65,
    Filler66,
    Filler67,
    Filler68,
    Filler69,
    Filler70,
    Filler71,
    Filler72,
    Filler73,
    Filler74,
    Filler75,
    Filler76,
    Filler77,
    Filler78,
    Filler79,
    Filler80,
    Filler81,
    Filler82,
    Filler83,
    Filler84,
    Filler85,
    Filler86,
    Filler87,
    Filler88,
    Filler89,
    Filler90,
    Filler91,
    Filler92,
    Filler93,
    Filler94,
    Filler95,
    Filler96,
    Filler97,
    Filler98,
    Filler99,
}

/// Every key of `Bytes`, with its variant.
const BYTES: &[(&str, Bytes)] = &[
    ("", Bytes::K0),
    ("a", Bytes::K1),
    ("aa", Bytes::K2),
    ("aaa", Bytes::K3),
    ("aaaa", Bytes::K4),
    ("aaaaa", Bytes::K5),
    ("aaaaaa", Bytes::K6),
    ("aaaaaaa", Bytes::K7),
    ("aaaaaaaa", Bytes::K8),
    ("aaaaaaaaa", Bytes::K9),
    ("aaaaaaaaaa", Bytes::K10),
    ("aaaaaaaaaaa", Bytes::K11),
    ("aaaaaaaaaaaa", Bytes::K12),
    ("aaaaaaaaaaaaa", Bytes::K13),
    ("aaaaaaaaaaaaaa", Bytes::K14),
    ("aaaaaaaaaaaaaaa", Bytes::K15),
    ("aaaaaaaaaaaaaaaa", Bytes::K16),
    ("aaaaaaaaaaaaaaaaa", Bytes::K17),
    ("aaaaaaaaaaaaaaaaaa", Bytes::K18),
    ("aaaaaaaaaaaaaaaaaaa", Bytes::K19),
    ("aaaaaaaaaaaaaaaaaaaa", Bytes::K20),
    ("aaaaaaaaaaaaaaaaaaaaa", Bytes::K21),
    ("aaaaaaaaaaaaaaaaaaaaaa", Bytes::K22),
    ("aaaaaaaaaaaaaaaaaaaaaaa", Bytes::K23),
    ("aaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K24),
    ("aaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K25),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K26),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K27),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K28),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K29),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K30),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K31),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K32),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K33),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K34),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K35),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K36),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K37),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K38),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K39),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K40),
    ("baa", Bytes::K41),
    ("aba", Bytes::K42),
    ("aab", Bytes::K43),
    ("baaaaa", Bytes::K44),
    ("abaaaa", Bytes::K45),
    ("aabaaa", Bytes::K46),
    ("aaabaa", Bytes::K47),
    ("aaaaba", Bytes::K48),
    ("aaaaab", Bytes::K49),
    ("baaaaaaaaaaa", Bytes::K50),
    ("abaaaaaaaaaa", Bytes::K51),
    ("aabaaaaaaaaa", Bytes::K52),
    ("aaabaaaaaaaa", Bytes::K53),
    ("aaaabaaaaaaa", Bytes::K54),
    ("aaaaabaaaaaa", Bytes::K55),
    ("aaaaaabaaaaa", Bytes::K56),
    ("aaaaaaabaaaa", Bytes::K57),
    ("aaaaaaaabaaa", Bytes::K58),
    ("aaaaaaaaabaa", Bytes::K59),
    ("aaaaaaaaaaba", Bytes::K60),
    ("aaaaaaaaaaab", Bytes::K61),
    ("baaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K62),
    ("aaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K63),
    ("aaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K64),
    ("aaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K65),
    ("aaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaaaaaaaaa", Bytes::K66),
    ("aaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaaa", Bytes::K67),
    ("aaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaaaaaaa", Bytes::K68),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaaa", Bytes::K69),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabaaaaaaa", Bytes::K70),
    ("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", Bytes::K71),
    ("café", Bytes::K72),
    ("naïve", Bytes::K73),
    ("日本語", Bytes::K74),
    ("😀", Bytes::K75),
    ("e\u{301}", Bytes::K76),
];

#[test]
fn every_byte_and_the_length_tell_keys_apart() {
    for &(key, variant) in BYTES {
        assert_eq!(Bytes::from_str(key), Ok(variant), "{key:?}");
    }
    let absent = [
        "b".to_owned(),
        "a".repeat(41),
        "bbb".to_owned(),
        "baaaaaaaaaaab".to_owned(),
        "aaaaaaaaaaa\u{0}".to_owned(),
        format!("{}ba", "a".repeat(38)),
        format!("b{}", "a".repeat(40)),
        // Plain-letter twins, prefixes ending before a multibyte character,
        // other case, another normalisation form.
        "cafe".to_owned(),
        "caf".to_owned(),
        "café ".to_owned(),
        "CAFÉ".to_owned(),
        "naive".to_owned(),
        "日本".to_owned(),
        "本語".to_owned(),
        "😁".to_owned(),
        "é".to_owned(),
        "e".to_owned(),
    ];
    for key in &absent {
        assert!(Bytes::from_str(key).is_err(), "{key:?}");
    }
}

macro_rules! named_enum {
    ($($variant:ident)*) => {
        /// A thousand variants under their own names, of 1 to 60 bytes.
        #[derive(Debug, PartialEq, Clone, Copy, EnumString)]
        #[vexil(use_phf)]
        enum Large { $($variant),* }

        const LARGE: &[(&str, Large)] = &[$((stringify!($variant), Large::$variant)),*];
    };
}

named_enum! {
    Fupacecutodinevucisuh Der Cokadevapucivifahovucivovup Hoca Filipofotufavoluvegodovuvogunidivaco
    Cizuhesotopumaruvuronelokegokedavolot Morilezicufatapogemofusipocacuve
    Mamomuzesovurocodekusacociluvorilenum Ru Gezodusocihilefekepapas Geripe
    Lafiravalaponanohufudagifuhuhubesiza Kolebafopoto Zovimafetazucerovepapape
    Dosepecigucoheregadumozece Bavifut Nezoboc
    Hezonofukimuzinesafadusiruseseludafodomokosegatebihetine Tubotilode
    Kotenegenahototusumihozogukapehuhatesonabobol Koguzimurimunedahodohusahamohes
    Zobasemudafanuhasegiramideparupedagagefe Fu Rufozozesamufuvavafebibedotifiraguhibo
    Hilisukazamekotup Fecinarovuteposufetofutitabiregozibafugifosazufavecime
    Tetivesedovecikegulacadisurivebocoremezosuzi Halaritatosesuketekoveharifipofap
    Macukapucuhilofafunefokifiruh Dipasigahogaratapemopohanamadenebimovarorebinumi
    Zulitacoduhudodakokucagokufepukope Totavosome Lacigo Cukubidekodazihocokofarobemo
    Pokuzufecatikadugakocegohalulutiheli Sugikumubikibubebisuvagutasak
    Ridorasotupasuluhihumohafipemucefebecukiragacidanosulezekeli Rog Kuribakonem
    Mekebuluhinagobaminodasalasuhakesuba Kodefo Zacapabilolohudavutifuzenu
    Mesofulezufocatapusufitisuvibivuhudabocafinedonor Cebitokesikobarocosutodeticosakicuko
    Hehurosonocusele Cazohacuzefomikilozuvifibesecisikudihisiliteleruru
    Favahaludasabilirocusurikunuhe Hecuvudefotikonefezitaladunehusosipabogabasiripelofopomunom
    Mibamemo Pafahabelikinicopanuzacunepulaceladocelefukekuratamagu
    Nipubopevavahedacepirizofilesicevafegesapomoleloki
    Kopekalosevepafagegacuhesusovahorimiripufivaguke Gimove Makani Vihabipinupitihen
    Mocisolavonefesuti Hidekukenuperiralubifebupusazasibacupatir Kedohofufutedorodavacabafehuv
    Bulofekitiradudiculotivugunukohozebabetolorolamakesatikavak Pi
    Lucibigusopodakihupunihusobumoponepahabalisuco Sohaluguhuruho Lidozusozogohosip
    Cizefopacehibozefopocecigoparimadudagemigugotirubulunonimir Dobadaladam
    Favehenonaluradecesahanitur Menesabopikep Nob Cocikigucozimonekumizocakomala
    Bazecobohudosarunuki Rasofesogobelofuzikamemaronezedatahapagakepicobusevatumegap
    Docukozudahediposorigihufiporozukatofalililavikunikikohar Gokekafulevugume Pakik
    Tihudirubudobasahurinicalihufaceg Vugucunitagirizikobadozezumuhibunimofoc Kibuzehebemepi
    Nigozulucuhebusovasecopidipavafutodegapakupi Lupoceluvinapopobin
    Hapapehebaragapududepevonerogafebecevafopa Vozuni
    Sugefomulegategecodonusihalofecasemacezinudezuga Hozupezohasagovihicapeteganunafafukegucav
    Bumefanuzerovalupoluvukepununirisuregibibazusirukarizu
    Rogisapedocofenaranederesutacacafedamatadacesunofi Co Dugufesilegehocomuzokigamezolarofokisuse
    Zakozosukamani Hag Galamenogekoduticenerivete Dokitopanikononivofonemidarehugizoceli
    Tekiluvumababuhofulizorapotanecefesihuzocabicebavinal Tenatoh Vulozafihenezusagafibekefur
    Cofokup Kobecivemuzevurezitesokegebacacitobopegokagacidobezo
    Hafopihatezisupozogitalucolocesetoba Rarudarigihodokohubufamik
    Cekuvaratekolihidasubegekokahagamegunumizekano
    Tosasatibaborahuvoluhipazuvucuvigefobubodudozugamufobobocaf
    Cacocacozanehatoconudokehehedububudelesedifed
    Helimamopukobimukilecenimezisusalezubopiboratedimus
    Cetovihidevolegerabatihalecebamusidisigosozamu
    Takovogalehihusogedudasivedomenadipepadepubonihelokopu
    Tusugenohurofetozezibumuvumetefurivamegerurekivuhufemiruka Gukulozufufukemezitemugakamegukod
    Dohanufufol Loralahadodolahenurububeperahosulirubifokizipeb
    Keravozapohuvuhugofaroramakodipokepegakipuserobi Pitegomebenusidobukituhigahatemudivorotu
    Satabinitemopi Rohegopatafazonacikilanopecibecupoponavukodoholo
    Petihoparuhigefecogusavehofonapirulivafesanahuku Nokipugosebalanakelomesesipuzudanefulonucidavi
    Mefitimuvubebeheculikizidivufohugorimufuhepetogezozidevalo Sohitidareduv Kopohufi
    Soveciserufosikesogetuzebagamer Visolirunipupocugonebobizocamiditasesifobuhip
    Femodinemosativaheleramopukivacelilinasop Sukusumuhesofamigumalo Zadecapev
    Petuvocepelodobacagusazicisutuzonozofozedahicarogidigobup
    Dibenifiluvekologopobumabiravivucesovitecafapovope Cobenuzezafusapivadodasahifub
    Babefadehifafesabilavikerigo Cenefodalivesorokicebubecibezudanululuzegesizicimanivoresage
    Dunegapose Rikuvimililacizuzemizibef Luvupukenonunozihurilebamekokupugazacal
    Fovofolavasomutodatuvasinohahuluziciparuhekizabenurotu Tonaco Pavutekotemeses
    Haguhigudegolinevovinapetefukecasonido Rudafumazebomulatezibidi Hev
    Zavihikolapudirizazifekibumohago Dabocebuvenirosicozepafad Mavihudesupagorig
    Kahogibukinacivabocekota Secidifomabahalozazaredosamenikinufanisenogere Foberugubugahocu
    Zunifiridinubicurimomehusedunefomihocigorivaforefukupopikefu Ku
    Limigekosidomarosedufutacihiveselefak Hanerakokakadinulipogacilifobiresumotafirebatileg
    Racapihilavogofigotehugi Zedadezisolag Fizoguvuluhabe Tepic Mumilesodebepisefikukegovinebugani
    Zebanateritecufanakemenovocilidosorit Ti Tofibikedehozugogedolukivebobidigukobizevorutekaredo
    Digicakufarusovusuladuf Pefituza Hufovorupagebin Pozezitibupacenemopekamiravimepevecemetefonak
    Pubenedotigocomerahasubihofipoparocacabuzukuzukutubuzudi Fateberakacaledul
    Gefacizetakudaruzatofor Tafelipi Lelakedetulerozovihonuhavanerovalozos
    Lubokemihogutatunuvupabenagakam Mesikulehilicibigavacozimurecitenure Dotehofupomonafihazozol
    Tedisakufepidobapivavufasopavofupolazuzidunorirolenal Pativezenumebasonorelog
    Loforavonovuhudemimezikemehepubeboc Visolotolutozurat
    Teranurunacazemuribecotihudipinisupevevofuguposiperez
    Zamotidegenemaneculutagidulimotapogatilitahesugupigocivizi Navicap B Vabalopadizabebohagi
    Vavikutotafovohapizifafogatetado Di Getes Ruzoracibevumefokanalagebukudivucomugurizunubicehopav
    Carecezukakehocagazagimabarolopozikisocokenuvuhop Pesibikedegigenanogo L
    Venedumitonumipecofapumuva Nugurulemukarabu Bomofukafedehakutu
    Fevererukaganinahipenovuhelosasuhehurifekozerezanitoke Zitahifefatadetukunubovifo
    Benudegihumegudocove Nesulogucoludeholefepelenaperufelagibonemupiborukepenadigol Kuzihoca
    Cazigarahalofunocavalugivi Huvisotekiravomubadulecavuzicekedubumahemudepopazohola
    Demupuremosuritaceheputafesigucave Gitugakatukokecig Mupidehalufifisisekakab
    Refimulofifozavikamifavapugefuzer Pehedulibenesihecacilalohaduluridugamereruvineligevecu Ber
    Sidamivikodosirasigutumebenadelezokikedafibobopaf Nigotigedoluzomenog
    Namahunifivanikikacicadovipecehisopusogalo Vudafohugafirepedecareseguhinibabuzotap Lecucitapo
    Mocorebegigenolibarevimuvihasadatumeteroputofupezizudacim
    Lovivoponisefilomotiboguhoridafovunivev Netikavirepakoduhugohavaduh
    Kidigutikisihuvarohotuvodutazavidapicurefisuvasudutadoro
    Patugeguvisadefinizucipekacenicabezehirolofafipudezuha Dunagenemobekifakanitatinasicazinadin
    Mezidubukekinaguribivuredubisiducuko Fuvalinofoza
    Kitokurebebomofusisusebubucugozuzepasagaripahuzotecunemit Lufezazucahige
    Nerumivorununamabamivusemihubikerozicafofokunukucosuk Vivotivufibuvedihapuvod
    Lekafoculomonetakemuvape Cimomesesunikekamufufi Baroperipavilo
    Gezacofololukivovamocuguvudavugilovunarunapucosimagilakitubi
    Gekukabihiceperihazilesudihakacifezecedacuvomofib Kutobemebohim Bosipezomogicipocadez
    Sozepekirubebomavimaci Zomigadebifuhefotidenanepum Zavefuzivomihuzukosebuluvarovelanet
    Lafekibevesadinefuhupedebozufifaci Suhevegokozinefugigatibomukeresohim
    Nurohimebodobecopemucihuvinopinohobokibikorakahunahemepula Sohivigasekufilolede
    Basikegamazozerihivuce Henecaregorafilobodufubefilofusunadigerupadepomopamibuvuk Bebufisuzehuv
    Dobicemacodufasifitipubagiho Tufotusudutinasocumuhihocukugibekokucocahata Pive
    Kubemecarotulevamipikupe Matuponufununupifobakazisuki
    Zonokahadudezubucepevemerevamarovobasasatamoz Nokanonacopatikuzomecutuhozokokosam
    Zasevohofocotinetihetigenekagifuro Camenonepufa Fukinodonenateteloridelapal
    Durisegitefubafenesitekazunit Nokibivehabavokocizagi Tulamekikakoredetiso
    Dehafepulizunicarenonecalipirazikinakanuvufezuguvunicoh Cudarinopatiposobodoza
    Rururaposagicorepasifitabehuhapetucal Minurofadehocuvobedosodehivirocihami
    Civapovufipicefomemigutebagotol Kodemanukilovepatapocelulokenoratu Luhafecehetonirus
    Vufonemoharovecemabetocopivimebulahorelihaheza Roperehehecigorafaceficuzesogobevegesoho
    Lihitogafohetedirudihadecepohokirepufucifica Rilihuvumav
    Fulukomevahifuhupabumenofulihotudeharufugoramip Bunafahe
    Titiculisimubisodehasilalozevutudehafisaku Huvulobuvuzedibamugufulocegimimurisekeminegiduloco
    Verodivadugazeparububucatavudipifepovonacunigan Demibaselof Didokadufusokutot Merukega
    Tocasukinehalepevehefekatosukadibedoc Vohehudegefukobopupazutedulivifa Vuhihu Zetacikecuzemodi
    Hiz Gilomodaruzagobemapipibudekefotagefumufihehahomico S Sot
    Micozicohacenepidemuvugasosofikoloceruzageranutalo
    Zatoducokihukahazarovekasovocepapamonopedehumoze
    Pulubalosizibidusapopizilorofomituhidanaparuzubulimidekugo
    Repitokafahicanogonukumifunegehomuzopalusomas
    Zigugapatibebagidokerovikinadivatanofikipocutazumir Linelunotecisosone
    Bicifavenorilutafuzirobumesefibakufoguzavotac Gizalakalitubopovapidanoso
    Nelamegavosocetomufihatecigalutegelucezalonune Gokulusahazumerepedokonepamanusakuduhezurisup
    Gamacafulatosavepiculapanepatilefakoribec Vilunazinekokecovadizipidulugegifap
    Mopepasomomugofototepilefi Mocopicosubavo Kavorapehivolafefuhokasufalebunolefenuzolac
    Zizitakuzihiholudinevidanebitecufamehibarofirilasu Riza Zebucatoruduseholimomitivihuhivehele
    Votobohogibosukupunicoladevudupenutazapihocinitomikicu
    Sevofirarozurogumozogudupegelegucutebireha Hakohavelibizobiconahepobetokovenagavimanaludocagin
    Borodomodofunesasidamomasaf Dotivikitanuhenakibigulateranugarafifibeduhivutonobobed
    Cahevotocumemozuverusihebakehe Nanododizafeharerovovurecovicesagepekasasazifofasozenocoka
    Hubapavihobukedihababurucepekahocavevopikocafurubise
    Dodigofotigazotamedotanobacubovedasuvezuzozetocuc Tuzoliropabavehebogosurohefahepuduzodetuten
    Didekadidenilalolulifosozivomigubadacucaduze Tenuropizovohe
    Dabicibofiracigozulirekifikilomubomenodigaregasazumelakebep Bimohutunamibakamodatogadobumapumon
    Tofar Hiticetokep Tedehihilebekorafagizorezogelepakemokibodehekozuzafocozecopa
    Cucocotobecunecufove Sotalari Dikilopapigi Diromomehebonuhodohemumilazub
    Gucudegazalukogocafosedicinukidevivuhocicolibekufenanet
    Gifinikininegetedukegelenobohoguhonunekasakobac Nonikal Sa Sidudurovesidepefasisegihupur Fagu
    Kuner Kamovecicutahosehivizonoducirat Kate Tamahididas Rurofecurimadihel
    Necofasasekigotabetabosabutohusozifinefonum Canigohubizerodarihibulerefigulomavuhacopebogebe
    Sehucosenitasihizuhigusa Lurokuhomebup Mopibiviniga Bafuzikozirosave
    Nufikokavefalapofufitefivumecigehupu Davuripikiv Hofukupidiceradobiliculegifipocutinolotavud
    Kesotizaniteveguracuzakivonog Kikapinetikicucizusahimeberesamogorumehuradehetupipefihu
    Nenosonefehohikudubutafi Pezopocusavuromivotunamuramagisebigapanidulivahekezahanil
    Kigacozerozacahabezetopivekubocobagidakeba Hugikokabibo Dadehafu
    Micutemumaliposekomicidakogakod Zucek Mimosusif Zivecefupunul
    Bihulucusadicozafuguriruhuzudesavirafibeguvuhi Rokakos Tetomicibohubohotalihirozogu
    Gohelukofegacihorumolupamatelucizimadelicemetakafugikerubo Mefasutenesat Cudocozunurasecokita
    Rimaseponitorim Cedorodelafibuvefecoruzubulocomoratedafo Dicebulefitidocumagatozipi Kaginupumon
    Kerovadu Konusa Gozilerupahafeg Sidotamokebokitasafuzomemagimogupocibahuvomubekizicabumehum
    Kunelonizunapanoleduhubepivikecegefulukisumenoralufik Mocimugimafitucevaromosaruhimonekec
    Famebob Nicuzocosocehar Pelusenoluvosamamulunavodozezatecoseripob
    Huhehenetunefaviburuzavirabofepudegotilitanadihozicihoner Nocupohamel Tagositusubefozinovege
    Bivaduvinece Cihesubisuhitarufuvehifofurebopufizikozilahupohitarucedebamo
    Gekatokihutegihuzigihavuduruzehikuputacesibaredecovepofoma Gehitumopikehahugapinazuralolu
    Hiridafoguz Fasuligoposerezasisal Tehasazatafosugehucunanucopedin
    Puminapafuruvovabacasenataperazulogavabafonepem Vohomogavavapegoledufibozomeseresolane
    Bimuvatomesedumikinuzozivikobininu Netob Milesoganobicuguhe Fifo Huhocirakofadofovava
    Defuragucasonupudegizefelobudacigafabubimegedurugadogohazina
    Hanefaramepapikirihusebogigegofumuciritizubu
    Revavoberirebizemopatafocevetefosoginugabasutabanep
    Guvinopimisevuzogamanogukuhizobavumemavekozomo Votusiladas
    Cafupudavopolizasupubadezafidonoladuzirarekidarinidibusolohi Kolan Tasutipuvolaro
    Mapesafacafolicezitufenanokekosuburesebode Buhiru Sadalimozigofifagosukomogegahosahokikoc
    Gazoloconutozur Diposamacinuhu Rusetihakogatefavamapegefisasasokuvinidiva
    Zamigamodininodufisovuleminuvova Mabomaherofa Ronivinesehatugineg
    Gulolikezacopobehevacuhetasufakaduledig Vubakucepudelamavibetapomuzatogobevohagihodo
    Fakuvutamenupe Bocozepudukutafopunebibocepuzutonuganinevafin
    Nikitufogagafufuduzafagalusuvivodivesopirutubecikapufikabak
    Nakadesezanupumisacahocerisukabuzigohacokodamidemodapulucu Rikefugiluramedotapugezacasofagac
    Sucamicedotegutapeg Herakorodekarub Hopadihapidetolenemikekumihobupeporacofudacuc
    Gukodinosusikigudisovirilicozasafef Seraf Bogovucacudumekacehovukumugenepilagareregib Deturakaf
    Kodudunodehobafucanadaluzamavezarevitohalut Semofeninatave
    Hozulasufesubiporazegocatolilafarinite Ketatunotulilipebukisemehirinal
    Nedenehehurakinebikuvacimonepi Raz Luhumomosadogosidonihakusicafemopo
    Relepofumafugoganalacikemibugicepupugufunitafadukuretapa
    Kibipanugonobenidumemifebuzuguhebivuvoz Lidihakahusazav
    Mefabuvometezidetarofakahireluponebehudumipekapukemizakan
    Butevalokusaserubecenoruhuzezugizesavanug Dokoredeluruhibacodedegonibarapisurolimutenigeditati
    Dunilituhehonunamizizovevilaleda Nidunetomefimidumogapobinehopebagahatori
    Pekohugirogenicibonohome Pecasotusahatugicogigokosufizogetamalivatofi
    Sezodufilalulohatuzovohoremavifenesorivagecido Zozubu Tafokucogitebibizuhurederotokagohamamo
    Bofemonicocubizufacegalilalodeherezilav
    Bacilehuludevasezozefonoturunorohaholakutakefilupacahodihire
    Nirutamususibozunapehegamusopegatifupugosasuhehaken Dikolamufaselenozavuhimarabalokifivav
    Vifegelidiraruraragudifupigitafumahoran Fudigovogugasazato Resusidibihar Vid
    Rahiluzehuvogimunidosecogalufukivad Voce Kehedakikidek Gokibaloruhonikepiduhobedumidori
    Sibihohemubumanupitopaholupocuzutareravutisal Pipihicevehi Vokevetafadanirabebekosigagusa
    Felorahefopabalibinoremetezehumocofecedalecalilutugad Colobo
    Nigizopasupofafaterulosirenudorahunohamesenopateve Duzacarikohafurenu
    Zolanefuzitegepufukukafavebipodabuzorelozarecodod Losubinonefesadebibofusuho
    Dadevaguzitecufiliporekizakamaceviditupil Cidudipucovohizalasoligovorabilerovumel
    Latadaditesomohunidumatasulilunikepi
    Talazezekararukizohefivafevebedakiginekozoguperugidilodogos
    Tipocagupapapuhanivelepevipetapagunufotamo Rubudakacuveginekurosamiluzenigotugi Defuvitihis
    Dotifufovahomilelodaku Paberahonorube Nobadihupekikabozadirupovusud Rilehicinivobufa
    Zabizasivafopefuturukumupegagudevomizeragulivimec
    Sunisudobumikikolaratiririruruvimaduzugidukefehefihesomigumi
    Risecagicigiricucoribobisepisudepihuficezapikam Sipopacisubemebuzira Homibebodicip
    Sisonidivunovumabenukopizucosotutinodosidipedosorasuzeb Zesaloca
    Pozelabasakemuvorunodolizizocemilutukav Viborarovavufozuselotocali
    Befomecikebogekokanohotizimezozafodikereten Furigivelenibitikusocef Bapavacomem Funof
    Lotucavufarosufosifahifuluhubacekodigoretemefegomapafovirila
    Kizitugofizonifukebifahalubalumedilerutugaredodemupe
    Gogahecubadepedafekerocepiridubopamohakazaramurotonefenuc Polelifahiramereleg
    Selonozudefaricovirepukisokopadohusugataragubasenomonofa Dapafulupitafelemerirulezasezozufigi
    Kisubipibolatosonihipubirupihadedeholunohaponivororanenudoh Luted
    Ripimuvopogekazasutupumikinumasoribuso Tahecegacimulodahikasoloretopitocucac Hedenofutilo
    Cofovamepuhofacadasimebu Pelanirihukugorugogaromufizepavecogulonelatokadiveminuhu
    Mabebereranilosohuvoholohemuvesevonanoda
    Bevobozatunumasoheravazehesibusahimesabakolifirezuheleto Zegohalupamobidilimuguvofogipile
    Nizafodi Kitapikurolevemokibe Mihumeharakomob Lulebetakufihinedunimofatagopukidevurisolunetit
    Camopozukovegosasomifikekozidikakekebuhatikafetoso Soniciguhuputesagucamoc Lamufa
    Futatigiditezufunofelohivumisada Semopahemubisisihahatusufarohozedimofudoguvemanedapidotucalo
    Nurusakumolotubogusigidahemuvupugucodaticazifebitisirezekila
    Bopivikuticakufiruhehekefobovukufesipinebarapocisudosovucap
    Fisosigifotapefesupolakudakaduroneviditatotag Hifibidemihumahufacepogobudesesehi
    Pilohefovezerusagecamuvehemifaheredofamitetevuvef
    Cekuzabasovopovocefemipupocorakavetenetepafopukonilozidereb Dupasorigizafanebukav F
    Celerumecikakarikisarenuduhugonedumuzarofocipuhicorevusa
    Zofedizabepopikesufazahuremohivomederezogotemicomez Du Pizugisumoburifam
    Hegelutozufutakukivularifulikorehizi Zagurefehim Palupesapafu
    Necepukigitimihenokufifenerotatizehefigimotukobara Cokodehidoli
    Somezekelilamuceviduvocabigevikotida Vuragukasitumorocalukifapanavalodihazimelelakuzodehuc
    Zonomu Goramokukegetetaligivoduvagibokanitat Fivapovurugecanidebimafobozicig Lolidosug
    Pifutulimagifirigeripegofelonufivamevakapenidetimiz
    Roditovavofavikizodifumimepibitodidigopokomacifolafanimumofu
    Rorocamolometadimacinatipenavavezanerilaficuludaguracacatile
    Tugopivetodefikedofirezubakacehobeka Funotofugativopaselabahumalovesibunerafezurifeviz
    Timibasivavafubemosepanivibosocafasacudevipemehukori Daretoverevulutizitumusihiracupifatamufetu
    Hekahokahomobipelalecibetipo Venuzelovogesarorule Cadiruzomegosubosigihukuni
    Zozidumibavunamunuzedumomimilufogibizacorutumaho
    Sudobanihipitokomikitobocutokovenecuvovenovokibimupobolikibi Cevucikavatirodizemocuto
    Kimudifocurorikagitolatemosakipizuvevohadabot Vociforemogopipizalipugubadetufefek
    Zagibabozenemabicirakokakazad Hecuhudohuhodirevudumeramasag
    Pesagamenorigotodidirivesodocukanifedazopisasanofiz
    Pusogorulevadizevegaminihozekakeripasusoratofohehumumico Lufas Rurubapecuvu Ter Botifehamupim
    Nazugutukohaba Mesucibulobezodo Nu Porenabizurifozabugarumavokutorubi Momubicocurebatipod
    Sedefakubenudetotekapahofamezibatepovivugetibedagih Gimemopacimuraf
    Sohalotebahamopiherihulucamonuvoh Vinucudedidolutufasicedezob Bufezutihuzuvi
    Pakakumufumorogirikotarucil Tuhuselovovuvu Vanebatufecuduhofebigasogabatukonenohesebakokemefip
    Nememefobisuluzes Bahudasarohesefifasurovefabamagozutuguzizun
    Cobihavolocudugeremuduhavinolahako Vodupohukinopidiputigogafi
    Lafufotihesotogehekagofopacusamumadehocozatibibodivovize
    Dadonikazapotimonipavipuvetugatocalohehigevipareh Sahocusipupikulorakosocariso
    Subosagatolulodosisecuc Gereremusesulatimonuzufirobivedenelefunamamepisozibafufeh
    Nihopeminufevirevuvotecazazekamibufotovuvicoluniposilenosu Halatehuhosikugisivaduhe
    Cuposukicufadinasohosadasenikif Sofecegahavosozifuhosekurubadopakokatazoledolizecekigekafiz
    Vurofisabefohetomululecemarucohun Rifukidufikesuhir Domarometen
    Gogofulapebezosedicodapugahodohukacemedecunutenadib
    Tefetutadisavurimedemedefapedomocekakozeveceminafasak Sifahihifebazofizubebecugikovokohedudim
    Kavezibagozihazoposutebududihogicedadolekinotupenasabuvuka Viric Raruvonozipugocevumevusa Su
    Matozesorudeleduk Tabotohon Sokanamikifilonikelucuzazubobolomozorekologanoneh
    Derovudoduhitekibulovosisivaposabitenaleburucesipab Nahadezubitavasanakeg Paboni
    Nozedozusucabunuritebizifocamufadetugegudekur
    Pimofogovunabafacovezuredozivomegomifurucahifodocuvu Nonesidamegitufosotumekilohorovilap
    Tuhugagalisenenocoku Cikuludodadisifumecezupusehetev Cusafelulidu
    Tarusofenuvabimunocakitacunigasikaler Dugazikulituhokibepininevecuvokusiratutaricocenacufo
    Cisokohocimobizumolazitahadodinalic Sufarukenelacezekecohinupuluzinitin
    Tumehibevevucusocugunesusabeguvohecimavetategafenifinaguva Vegimocomesehalisetocicecirume
    Cuvuginanunecotoherevarovalatisefohefotisudaper Cip
    Ficavafokosupodorurapomepetelacitagufevamugumucamunegolorahi Totofalasipimilihorov
    Nazopupodalidusefomugozogomohuhukego Fovukidacusopuzituredenesanidu
    Cudepeconilunitakibihefecotakanirogerabof Nilezokuzumar Puvufovas Hafalapuvovulivola Cuh
    Fuvemecidafusitehenogotalugucehuhifibutadatusonadutasa Pavebuposuvacanuvumuc
    Gonozicevahatubufig Subinubigehozoduverategibepisicahisad Fapecuzavuruho
    Sezudapuvolirucapanisuzav Kakosocifafomotibesizuvuropaliratuzuhib K
    Ziditifedebuzahodefinipizebova Sudutuporugopigoduredetu Nanidizodetituzegoneruhasefosag
    Mizotakaripolo Sopabepopehoserasanesobehimuletulegehecodehenafudetefo Kut Gilugurevehuzeduduteb
    Zedevariluvazogozitigopigodafucotipobuleru Tavebitilacozunokosacutifugesegabemanevebufehacub
    Cigagukobafahinamadasusafemuredusotacugesocok Tigagehimefahohamizobomeconivonedenel
    Nakapezavukofiholobifutukudamibas Sevecutafukozakosihegahuruzunebak Vabedutesosalitave
    Ricugesofelokodupebicukikebutugurupamevo Tipezusotet Hikosogamolacutavogotebarelirahemur Cule
    Rofubulozepifekit Ranitiritumubedudebakopidocukevegumaticucadavukemohufemerevi Fidekasadabe
    Cadurifikufemumatuvocezotonutazikoli Pomafagozasudolezeni
    Nacodosekuvozipamerofetozarelelelagodutubokafenebit Lelosocokehisubezekis
    Fufatamidefifadozecazesokazolodupedas Fan Fecavudipufolis Pesehinuzugicim
    Zutahezazesovatokolahitehirobapatefuhetitavuvucirotarobat C
    Pufakopimalenahisilirukelunitosumagalinotedu
    Mafosazeporemunerupopasuneginifibacihamamogisasofepi Kemabamelabohel
    Kokepefobabivahucedalepufozuzacuhugagokekacucavadahigugibu
    Delefucogafidenozulodibatulemocabudivafesuhanolahidufufebuz Kigatobohakicasaneribegavinete
    Poterosib Vasopihemipab Luhirohotafedat Dinurigezisode Dubovogopelofovavivuzef
    Fovuvozefegudekozekisilopedelocibematoculepodacutaza
    Dutumotihefogihopofomuvegonopubadapocibidufegodulov Metikabotedugugupecadevusenicezigo Cuzava
    Bopadukatutanakibozirukiralotivanoci Padepofedopesuvolapabenocihakezohubiv Gilunafabided
    Zocoziribobugumemafubed T Zitipogivimuhikigomireporu Fahucuvilagisenevasevirisokebaviluhecape
    Mokopotufotinapotifotivinahasimipizumobuv Fezarocidegono
    Firanecizikihuzahikamebetuvudosipomibenapitesi Gumogohumesinesofapoho
    Besidurozepevesocudonatezigezocaragukusenegifikumamoz
    Mibikadelumedohavokecesepohigofarekepovovufedileficosabofuri Kiguloruzeteha
    Cemabacesidofizugirabocikiguvuzeso Momudolamocotocitazikacizenahofudavilirisafabeveduko
    Komonazuvarakirirahunamocinul Hihabegilafumirocomefisiferalanotifutitelidocivede
    Ribifofebikevakutegehutisa Siz Copevatamitohuforadufufamakupopacitihocimetuvibumovoziman
    Benigatisenokulepapa Safumohusudifupibokunuvodelihezaromaboco Mofogihusifikuvi
    Matefolazudaposetolun Bihusizobasogerizaroson Huruhimi Liku Zulesalicuvocanizagapafene
    Nogesurelevutic Bobiduralusefiforahunerucupofesazofubilefige Cacozulibi Lomemab
    Dezulinezamihopaneh Puzaresalufus Dipekopunenifot Gobamotilunabafubulurolib
    Nebemosidefuvisevegapusomasavisisemivuhenonoba
    Donomurazivobutuletecovohinepecaripozufagutufuhizisorutane
    Siropusikagikacanozozevimelozegunisovudolahubalubit Honus Nurikenepolenemofupihecig Vetave
    Finosohokifatisurigo N Volagocetucemekozinegunohabuvucuvavupovapubeti
    Zovopinakapizegibezugapivof Hilugukidobudolokumatigirilecon Manat Licapuvuso
    Doficemamicolafudigapepicidenaburovumatasusopal
    Pevitomumumorapehedanaguseholeduvuzekeduzusigukahosehuvelo
    Milaparoharosidepatihalotisivucegutapasokosokilezecekesonecu
    Cufazedisaropidozomehetozaderidokiri Cetuvubihugurigadefavezeduhizuzac Migan Bodifigitumarom
    Subetikinedecibafupegerugaduta Mezucudafisefozevadumirabutasifenocekidibukihetafigeluhen
    Hudaratedonelelifoposukuzecelicufizecelenep Meveledo
    Noveduribipagigudipacolutudomanopohipubigopuzivemuzimecabilo
    Bufulafetidimagedeluzulapisizesurocelosevilo
    Hatutucahobupudufumuganubepecurisutoduzidavicaduneharodug Lesatopud
    Nipifenecugerofovasatudimicahirad Tihahateva Zogozusepazukeminucezaseti
    Rabadozuroliperisocepudapamehamaf Komam Tisugumevicazafisifepacezocilapigo
    Suzelofabemicunipomomidigorukigifomu Bonizarufatidizepumapovurupofuvigaziceke
    Fukumavudenikoromizakopofegohiputefogegilibecev
    Zusipatudasamibigavanafidozefonomusidavihapenasinolami Toludikizedozabepinozopereredivode Mo
    Gufocopedahobehupuhi Cefubevolehikirupegipozagolenaresukapuk
    Sugocigimuvicehunusavebunefagofucokuhudivatugupi
    Hamacimahacuzemunurumevivikalogapemorusurodumisaculo Gopokutipesepupicomogikiresirere
    Bohuboperolutosuvebalupevitorececafufudovukutenorulireg Dabepudohobelebanesimudidovod
    Kitunacorenodisekucohenaholerapadocafedu Pomekocatimumu
    Vapipanimukazuremigerusunetenigiputurikuneta Vinomohavad
    Hohovipazufifidecalorahutimenisufacenumibepirazesulocanihemu
    Rupufibisapekirazizunalizipepibadufeber Serurelibodobasecesimesacivoteholokaradelidoralihuhibo
    Lalasagebozaceruzitepudodatocunamesosazegoda
    Rubobegipepirufesurutopumifubigogezecatilidusubumigotu Gedihupiredurudofunemihof
    Fazarekagureduhac Hocefavud Kuvapucin Sukelivicirotaduromunocafiloturatefusogisi
    Nulekirahihelepohululatapinasakemeniligareboretivat Kotupekacopapimu Gotoruduzirakuhufusup
    Refeloridolutetubumifinapomivenovo Nugufomanerimeberorutisehabicovafevit Rit
    Magupipomotiranehiruteboneta Tosovuhuporovivetedovik
    Hukilelazetibubiketizekeluluvagosugipicogihumuped
    Linizagofopuzihulokakafibevavagasusehihuhezonodov Himeradohutemusigutokegosirefolekabobirazohi
    Pekopesesehifobidomenelipun Tuhoficupilapohugucehofepe
    Tutinihubohotoziripocefigegogeturarociheze Maronibov Nik Gafaporafubofumuhukegaveruf Go
    Varaporamidigekohilelacifipugilukukesubitatovadohipokokigici
    Samipofesivolidodavepakurukepocunazovuhoruvucaluzid Cafanopofotusozalimezipidufavuzizap
    Kovaluragazisedupovutemunibivipuzutupohusuborazogugov Fimatetuhopicipofukez
    Nozigihacamutomupazapanalevuzavinelesikisalobogur Benefadezetimovacebaducamolasudehopusacolurud
    Baciziritinimukezadulafizohiparovomoramorikugenilazalakogi
    Cuviralomabatofazerilebilavuretenililoledomogodokoguvopema
    Hinitubabezovabogovepobogusamezubetusahisirogacasanidatuhopi
    Dagehomaritugumimibanuditehizekumetozinofovipomom
    Nepugunucupunanihutedicuvacagemilelaloconitopos Vavipebevasetetazimudigohifedecole Cat
    Devodukasurilizubiraluzufav Kofinunihoneburifakinucepiloramakesemadahohimebati
    Zuzufogadikekumuza Pevecugecihizozacisuzazibal Bopizazomosirahimod
    Kirovaticuvusenesesozekalunasohuvaloligip
    Pugirafekisevevodedogukecibugesabusupibizacuzicaficesuvinavo Komofetizepamidamilahopobapek
    Konugebodahenutohudepelepasemobocagetinokogobuhovototacig Kavupozuhinacogamilo
    Safobefahudulunus Menumurataves Surafalaletanegehikigucodolitamas Resotetafen Mufenalukagakapu
    Vucugoteguhisiducohusezabetakepeturilavogotimuhodabupolo Tefesamahucaharivodizademimo
    Norakunalopugoto Dulozoleroterurezavilefilutedeletisupep
    Hubalanulacamipubopafucetisobiladimanozegakefevutut Naheduzudemofapofudoguruhisaka
    Pozepanuvuhiruhelegiluhudozinurikipenuziperamorop Hofurusahotados Givazisu
    Kodezopeminozodarihizum Fizapirenepututuminerusizorapeviridubesapalivigedati
    Tatisosezopohihobevitononeperumokekecomocal Virarobefetotolemenokomudu Dedovagipalocesudedil
    Herizehofifanuderutemahunilomukug Linovecazogatezuremi Fubobanofotucicomumomozabafodefasorecure
    Rahocekevotipebiluhulafililirizirinulotoboconipofic Golecigedakedalevivukuliletamemih
    Pudozubahenuvakoguterebakohufavofarova Mutaletapicitenumefezerikoda
    Lukaribadidekadapacebuzehemorazi Puzigedesumazafegipihutacacidedovidiku Gafazuzivilaruconodohop
    Vepahukugavopunicefuruhohukimocudefineb Gamolulife
    Ravukekehupokafopuzuzukehipugininihikititihudizekili Gobefacafihevufivosovogobeninic
    Dalafetatagolisituvesitolusafiharuzefamorurokinitukasibeco
    Posikapanuhofibikeragapukibamozufunegerelazusecom
    Hirarogisuditigemurusuludominavosuhidabasunonozafezisoda Fobelu
    Piginalafagufohigarikevucomidomucu Foseme Setemedececi Lavazupafugudusofohakovusumig Tusosula
    Pefezugecizubobiluzobuducabodevanucaherehunikofed Hererikifapin Zaporafipizab
    Podunoribuhovolapobehotefuvitabezeze Heregulesepa Vomokeganutufologomedocivagutemik
    Canelocikagosepehamomof Vulahuracohukimivabokavilacitarenohabobamugocupo Kale Gifi
    Vekugakilanagasozinefitovitizegokidehukicamavela
    Tibumolurubopiparahesidibucevagomizecabohipisobegucofevufit
    Ricivagagunesefumicumogikibifilepuzidofigihivozevud Sobanavizekomih
    Relobahozovupecedofofafaculez Togamekazidaveduvepaviliviralukulaguzab Rucolahohebas Vu
    Nacucibobuhenimudahitidemibufuludukebugihozutimikuce Mesurikodupogofivatotovomucalesu
    Losetaritimazuzev Tahosunaroferegikedipavelonorotegihofapotepefobosepuvot
    Halosecilukihazemuholofaduge Debazogikesubemizagericifubikokigapekikebikumekezu Pemidido V
    Sigocinel Hehekukufimetoki Zivokohorufegotaper
    Nigevafabovetadohafatororakogenoveperebafazebakubehurulobop
    Nupidefubaratipakifivotedepekebumulosamedarakepih Gekegikilo Povanurobumomatafacereseres
    Zebicivonemileferitokirufezivaga Citacusimepomukurerocusadefofobiticev
    Diribafitumetubomonuceduf Tilohegapanekeketohihegotihekatufohekahopobukarefukasekura
    Higemucemedesabahikiceluseh Zolupetupuzameticemugagofotehepiminudozogehadetasesovukur
    Hikucaganenilikodahag Kisahucarekegihogekabuzerukupudepolahoc Bihetotuzofikapelagizekuk
    Naseregosetunehutatugizorohasuhihovonanilorenosi Sutezunokinivakanurunokihelat Fozakom
    Danovupezocurar Mulohunopevevahuli Berivifukolidifogu
    Sizavifonofolabuvosugilazenomelodomibekilihoce Bubogopuzalaleperupavitutogizukikefahefatumoh
    Libolugidizinahacote Mimok Rivusizenigemolecederobozevediregufugicohedavekevaceloh Hadafosecova
    Zisageratafu Degesinotulivubalonacu Vafegemirizivahamidedimuhabumu
    Zegetehadosuhemasubebovopuhahalugedizasamovehamigugisuz
    Fosudifafedufakanemaposegupufovukipinukokebanuk
    Lidarebapigukevezapenotogosopilipocaravopeleroni Zifisosevibetor
    Robehifugasosalocacemedemudofezefehogutok Dabesonipekahozurukisicehinatuvegesocebebudevu
    Ripuzefasulekus Fakezanuvovulutebizogehirucake Vurovokenezuvusomapim Sigalonutazedukebineron
    Bidipufe Fekovopizubakosufupememabudehahoson Mifodahetemakihemifeminenoparokamolehesabupamaleb
    Zehevurupehuhogozegimivapilico Tacubarogevokugah Vepotakogefurucurinovugobenudutug Metihagus
    Mubutemududukasazomuvozecocetirizimi Puhutimugipapetipihutesosekibacihevo
    Kirutekuducuporimenuduzezifunapafufahesumafer
    Cekolevepebemurifuzehotuhuziludovepuhotuhoremiloguvonimelize
    Diciludodutisofetilemafarecokokobotokaca Se Tokezede Rabinozutanunis
    Larugazicupitutikeguretigadalomabifutesufidabuh Halenacob Bef Domusarimebegabetunutecuca
    Zupofelasahuvezuronabehikugotidecebecudutahefinovetokalotih Kobepozemudesavuzapuvavibiseribogu
    Kesevubereladulokuzek Suduhozasicemilotofupuvilicozopuzogurivipucuzoteporofanigiv
    Vuzinumufecerizerenolalihigufanitonitepebeneteduh
    Homubutefesukisiberosokotutafacopizemohohuhusitifulisinehone Firagenehadotabel Nivagok
    Rarubevokatuhokamifizovofunem Kadobolocamabakas
    Sugamehesecigehaludigafuhevifemavanipatifacusadedu
    Merogitagoripesipuruhezamalumokibedehanukudibuvuzoguheme
    Gogaberocehacufozedikalefomitabuvemefanodegedahutolofu
    Nemotatomitosacuvaporekilupocunehosodevenolotacisosedumiput
    Zutemarelutivobucefuvamehifevugibafu Guvamasibumigaf Cikososocipusovumo
    Cobicasuhafuhekerucepugivopa Covamametupetagifodonoh Mubelupi Ragut
    Rafucerageperusubigicatudafesapok Dovalifucesegefegapurufobesocenitozehusov Rukicepesahimosive
    Magifagedohiditucodedi Homonanonikefusehugirek Fotavamevunamapovatigefumedehupazutabep
    Hunisafulosinohemefonizanibitakilotorudubuveput Rulisikupabiz Misukirabihiduc
    Cihevavigitifutomasana Kuhadatovupukecezudagotolife Kikurugugapezivusikucemusipebupavun
    Lafibulutekorabisulogakufaverolunasanovu
    Kizafetuhesecudozarikedolikupusezavabubiducuhahuzodenegarege Zasidaditecazeli
    Timevemavicicohutevadisupagura Sunegalebuhogozogukecuk
    Ducefiticodofocibizebivubabesofudacepicemeg Zidocanefoci Hatukurif
    Bivaduravunupecolotutumikabinuvuzesonogecor Safifubecifigivicolezaledocihe
    Hugopisuzehavozakukafuvudopubedov Vuruvaguhebovupesovosuruni
    Cihisicehahasogunuregagolozolocunimatudosazuhepu
    Carifivuhopocilogohizurumipocizagabupiminovoramoru Kerusepokogihogelonanetipesinefefepekabu
    Risikorunuhalucofivoputinecebi Dopucesasapukutoguzehotapudukasubukugasilus Hinilizug
    Dekusoguvelizivagazemonulukacazekikuvobazotatehap Ki Zotuzebaronegupehazorolocefusi Caselog
    Tafohagevunarizefofapogabutubakugahudusotagobigudicume
    Bokalogisiguzenecocegomapeholocekihadapunovebekufireze
    Ribovuzobehokisepacefobekicivuguvapolinimimagepepiv Duguberemuvigolecibopuminopuzireres
    Gutovirocevogahoradeti Panelicuvacozehizigehuhomevokahuganukikasupacam
    Mekubafikisalonigupucusacipekaficedurofigemacelino Tabibezetunebosi
    Fodudigovoruhilibomagoburuvolucimuhupevifazutovicogesagaci Lociloratazedubocepek
    Vucibopomitanoge Dedabupomevatohihabifazisisagilopikumenidezezolat
    Zizomugudusezipeteginipitisugahasacafebirorezetoma
}

#[test]
fn a_thousand_keys_are_all_found_and_nothing_else() {
    assert_eq!(LARGE.len(), 1000);
    for &(key, variant) in LARGE {
        assert_eq!(Large::from_str(key), Ok(variant), "{key:?}");
        let mut changed = key.to_owned();
        changed.push('x');
        assert!(Large::from_str(&changed).is_err(), "{changed:?}");
        assert!(Large::from_str(&key[1..]).is_err(), "{:?}", &key[1..]);
        let lower = key.to_ascii_lowercase();
        assert!(Large::from_str(&lower).is_err(), "{lower:?}");
    }
    assert!(Large::from_str("").is_err());
}
