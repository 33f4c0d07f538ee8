// Defaults are dropped, const parameters are left out of the marker.

// input:
pub(crate) enum P<T, const N: usize, U = u8>
where
    T: Clone + Default,
    U: Default,
{
    A(T, [U; 2]),
}

// expands to:
#[doc = "An iterator over the variants of [P]"]
#[allow(missing_copy_implementations,)]
pub(crate) struct PIter<T, const N: usize, U> {
    idx: ::core::primitive::usize,
    back_idx: ::core::primitive::usize,
    marker: ::core::marker::PhantomData<(
        ::core::marker::PhantomData<T>,
        ::core::marker::PhantomData<U>,
    )>,
}
#[automatically_derived]
impl<T, const N: usize, U> ::core::fmt::Debug for PIter<T, N, U>
where
    T: Clone + Default,
    U: Default
{
    fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
        let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, "PIter");
        ::core::fmt::DebugStruct::field(
            &mut __vexil_s,
            "len",
            &::core::iter::ExactSizeIterator::len(self)
        );
        ::core::fmt::DebugStruct::finish(&mut __vexil_s)
    }
}
impl<T, const N: usize, U> PIter<T, N, U>
where
    T: Clone + Default,
    U: Default
{
    fn get(&self, __vexil_idx: ::core::primitive::usize) -> ::core::option::Option<P<T, N, U> > {
        match __vexil_idx {
            0usize => ::core::option::Option::Some(P::A(
                <T as ::core::default::Default>::default(),
                <[U; 2] as ::core::default::Default>::default()
            )),
            _ => ::core::option::Option::None
        }
    }
}
#[automatically_derived]
impl<T, const N: usize, U> ::vexil::IntoEnumIterator for P<T, N, U>
where
    T: Clone + Default,
    U: Default
{
    type Iterator = PIter<T, N, U>;
    fn iter() -> PIter<T, N, U> {
        PIter {
            idx: 0,
            back_idx: 0,
            marker: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<T, const N: usize, U> ::core::iter::Iterator for PIter<T, N, U>
where
    T: Clone + Default,
    U: Default
{
    type Item = P<T, N, U>;
    fn next(&mut self) -> ::core::option::Option<P<T, N, U> > {
        ::core::iter::Iterator::nth(self, 0)
    }
    fn size_hint(
        &self
    ) -> (
        ::core::primitive::usize,
        ::core::option::Option<::core::primitive::usize>,
    ) {
        let __vexil_t = if self.idx + self.back_idx >= 1usize {
            0
        } else {
            1usize - self.idx - self.back_idx
        };
        (__vexil_t, ::core::option::Option::Some(__vexil_t))
    }
    fn nth(&mut self, __vexil_n: ::core::primitive::usize) -> ::core::option::Option<P<T, N, U> > {
        let __vexil_idx = ::core::primitive::usize::saturating_add(
            ::core::primitive::usize::saturating_add(self.idx, __vexil_n),
            1
        );
        if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > 1usize {
            self.idx = 1usize;
            ::core::option::Option::None
        } else {
            self.idx = __vexil_idx;
            <Self>::get(self, __vexil_idx - 1)
        }
    }
}
#[automatically_derived]
impl<T, const N: usize, U> ::core::iter::ExactSizeIterator for PIter<T, N, U>
where
    T: Clone + Default,
    U: Default
{
    fn len(&self) -> ::core::primitive::usize {
        ::core::iter::Iterator::size_hint(self).0
    }
}
#[automatically_derived]
impl<T, const N: usize, U> ::core::iter::DoubleEndedIterator for PIter<T, N, U>
where
    T: Clone + Default,
    U: Default
{
    fn next_back(&mut self) -> ::core::option::Option<P<T, N, U> > {
        let __vexil_back_idx = self.back_idx + 1;
        if self.idx + __vexil_back_idx > 1usize {
            self.back_idx = 1usize;
            ::core::option::Option::None
        } else {
            self.back_idx = __vexil_back_idx;
            <Self>::get(self, 1usize - self.back_idx)
        }
    }
}
#[automatically_derived]
impl<T, const N: usize, U> ::core::iter::FusedIterator for PIter<T, N, U>
where
    T: Clone + Default,
    U: Default
{
}
#[automatically_derived]
impl<T, const N: usize, U> ::core::clone::Clone for PIter<T, N, U>
where
    T: Clone + Default,
    U: Default
{
    fn clone(&self) -> PIter<T, N, U> {
        PIter {
            idx: self.idx,
            back_idx: self.back_idx,
            marker: ::core::marker::PhantomData,
        }
    }
}
