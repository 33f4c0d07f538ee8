// `{missing}` names no field: the compiler looks for it in scope.
#[allow(non_upper_case_globals)]
const missing: u8 = 0;

// input:
enum E {
    #[vexil(to_string = "{b} {a:>5} {b} {missing}")]
    V { a: u8, b: u8, c: u8 },
}

// expands to:
#[automatically_derived]
impl ::core::fmt::Display for E {
    fn fmt(
        &self,
        __vexil_f: &mut ::core::fmt::Formatter
    ) -> ::core::result::Result<(), ::core::fmt::Error> {
        match *self {
            #[allow(unused_variables)]
            E::V {
                ref a,
                ref b,
                ref c
            } => ::vexil::__private::pad_args(
                __vexil_f,
                ::core::format_args!("{b} {a:>5} {b} {missing}", a = a, b = b)
            )
        }
    }
}
